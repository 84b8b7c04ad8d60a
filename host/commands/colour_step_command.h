// A colouring command run as one step of the window's colour history, so
// that one undo takes back everything it changed.
#pragma once

#include <memory>

#include "commands/command.h"
#include "commands/command_index.h"

namespace Commands_ns {

// The commands that change colours for the user to undo: the colouring
// buttons, the decoders, colouring the found blocks and reading the colours
// file.
inline constexpr CommandIndex ColourStepCommands[] = {
    ColourRowOfPulses,   ColourSpectrum,       ColourEnterprise,    ColourZX81,
    ColourCommodore64,   ColourCommodorePlus4, ColourCarrierTone,   ColourGap,
    ColourDataStartMark, ColourDataEndMark,    ColourSpecialColour, ColourAtom300,
    ColourAtom1200,      ColourBBC1200,        ColourKCS,           ColourMSX,
    ColourEvenParityBBC, ColourOddParityBBC,   ColourFoundBlocks,   LoadPointColours,
};

std::unique_ptr<CommandPattern_ns::Command> MakeColourStep(MainWindow_ns::MainWindow& window,
                                                           std::unique_ptr<CommandPattern_ns::Command> command);

}  // namespace Commands_ns
