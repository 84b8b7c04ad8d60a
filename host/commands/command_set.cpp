#include "commands/command_set.h"

#include "commands/block_commands.h"
#include "commands/colour_step_command.h"
#include "commands/colouring_commands.h"
#include "commands/conversion_commands.h"
#include "commands/opening_commands.h"
#include "commands/searching_commands.h"
#include "commands/statistics_commands.h"
#include "commands/time_commands.h"
#include "commands/tzx_commands.h"

namespace Commands_ns {

using namespace Private_ns;

namespace {

template <typename Kind, typename... EntryPoints>
std::unique_ptr<CommandPattern_ns::Command> Make(MainWindow_ns::MainWindow& window, EntryPoints... entries) {
  return std::make_unique<Kind>(window, entries...);
}

}  // namespace

CommandSet::CommandSet(MainWindow_ns::MainWindow& w, EngineBinding_ns::EntryPoints const& e) {
  // Each command by its index: the order of these lines does not matter.
  table.Set(InitialFileOpen, Make<InitialFileOpenCommand>(w, e.TapeInformationProcessFileOpening));
  table.Set(CSWOrTAPFileOpen, Make<CSWOrTAPFileOpenCommand>(w, e.TapeInformationProcessFileOpening));
  table.Set(OpenWAVFiles, Make<OpenWAVFilesCommand>(w, e.CSWFileCreatorCreateCSWFile,
                                                    e.CSWFileCreatorCreateCSWFileWithAutomaticLowPass,
                                                    e.CSWFileCreatorCancelConversion));
  table.Set(FindPulse, Make<FindPulseCommand>(w, e.PulseFinderFindPulseFromPoint));
  table.Set(FindGap, Make<FindGapCommand>(w, e.PulseFinderFindGapColouredPulseFromPoint));
  table.Set(Calculate1WaveMeans,
            Make<Calculate1WaveMeansCommand>(w, e.MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart));
  table.Set(Calculate2WaveMeans, Make<Calculate2WaveMeansCommand>(w, e.MeanValuesFinderFindMeanBinaryWavelengths));
  table.Set(Calculate3WaveMeans, Make<Calculate3WaveMeansCommand>(w, e.MeanValuesFinderFindMeanTernaryWavelengths));
  table.Set(ColourRowOfPulses,
            Make<ColourPulsesCommand>(w, e.PulseColourSetterColourPulsesRowOfPulses, "a sequence of pulses"));
  table.Set(ColourSpectrum,
            Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesSpectrum,
                                                  "ZX Spectrum / Amstrad / Sam Coupé / Jupiter Ace (bit 7 first)"));
  table.Set(ColourEnterprise, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesEnterprise,
                                                                    "Dragon / Enterprise (bit 0 first)"));
  table.Set(ColourZX81, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesZX81, "ZX81"));
  table.Set(ColourCommodore64, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesCommodore64,
                                                                     "Commodore VIC-20/64"));
  table.Set(ColourCommodorePlus4, Make<ColourPulsesForAComputerCommand>(
                                      w, e.PulseColourSetterCouplePulsesCommodorePlus4, "Commodore 16/Plus 4"));
  table.Set(ColourCarrierTone,
            Make<ColourPulsesCommand>(w, e.PulseColourSetterColourPulsesCarrierTone, "carrier tone"));
  table.Set(ColourGap, Make<ColourPulsesCommand>(w, e.PulseColourSetterColourPulsesGap, "gap"));
  table.Set(ColourDataStartMark,
            Make<ColourPulsesCommand>(w, e.PulseColourSetterColourPulsesDataStartMark, "a data start mark"));
  table.Set(ColourDataEndMark,
            Make<ColourPulsesCommand>(w, e.PulseColourSetterColourPulsesDataEndMark, "a data end mark"));
  table.Set(ColourSpecialColour,
            Make<ColourPulsesSpecialColourCommand>(w, e.PulseColourSetterColourPulsesSpecialColour));
  table.Set(ColourAtom300,
            Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesAtom300, "Atom 300 baud"));
  table.Set(ColourAtom1200,
            Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesAtom1200, "Atom 1200 baud"));
  table.Set(ColourBBC1200, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesBBC1200,
                                                                 "BBC / Electron 1200 baud 8N1"));
  table.Set(ColourKCS,
            Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesKCS, "KCS (BBC 300 baud)"));
  table.Set(ColourMSX,
            Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesMSX, "MSX 1200 baud 8N2"));
  table.Set(ColourEvenParityBBC,
            Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesEvenParityBBC, "1200 baud 8E1"));
  table.Set(ColourOddParityBBC,
            Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesOddParityBBC, "1200 baud 8O1"));
  table.Set(FindBlocks, Make<FindBlocksCommand>(w, e.BlockFinderFindBlocks, FindBlocksCommand::WholeTape));
  table.Set(FindBlocksInRange, Make<FindBlocksCommand>(w, e.BlockFinderFindBlocks, FindBlocksCommand::SelectedRange));
  table.Set(ColourFoundBlocks, Make<ColourFoundBlocksCommand>(w, e.BlockFinderColourFoundBlocks));
  table.Set(TZXFoundBlocks, Make<TZXFoundBlocksCommand>(w, e.TZXFileCreatorWriteFoundBlocks));
  table.Set(TZXChosenFoundBlocks, Make<TZXChosenFoundBlocksCommand>(w, e.TZXFileCreatorWriteChosenFoundBlocks));
  table.Set(SavePointColours,
            Make<PulsesFileCommand>(w, e.PulseColourSetterSavePointColours, "Wrote point colours to %1"));
  table.Set(LoadPointColours,
            Make<PulsesFileCommand>(w, e.PulseColourSetterLoadPointColours, "Read point colours from %1"));
  table.Set(TZXFileOpen, Make<TZXFileOpenCommand>(w, e.TZXFileCreatorProcessFileOpening));
  table.Set(TZXFileClose, Make<TZXFileCloseCommand>(w, e.TZXFileCreatorCloseFile));
  table.Set(TZXStopTheTape, Make<TZXFileWriteSimpleBlockCommand>(w, e.TZXFileCreatorWriteStopTheTape,
                                                                 "a \"Stop the tape\" command (0x20)"));
  table.Set(TZXStop48K, Make<TZXFileWriteSimpleBlockCommand>(w, e.TZXFileCreatorWriteStop48K,
                                                             "a \"Stop the tape if in 48K mode\" command (0x2A)"));
  table.Set(TZXHighSignalLevel, Make<TZXFileWriteSimpleBlockCommand>(w, e.TZXFileCreatorWriteHighSignalLevel,
                                                                     "a high signal level (0x2B)"));
  table.Set(TZXLowSignalLevel,
            Make<TZXFileWriteSimpleBlockCommand>(w, e.TZXFileCreatorWriteLowSignalLevel, "a low signal level (0x2B)"));
  table.Set(TZXGap, Make<TZXFileWriteUsingRangeCommand>(w, e.TZXFileCreatorWriteGap, "a pause (0x20)"));
  table.Set(TZXBigEndianPureData, Make<TZXFileWriteUsingRangeCommand>(w, e.TZXFileCreatorWriteBigEndianPureData,
                                                                      "a big endian pure data block (0x14)"));
  table.Set(TZXLittleEndianPureData, Make<TZXFileWriteUsingRangeCommand>(w, e.TZXFileCreatorWriteLittleEndianPureData,
                                                                         "a little endian pure data block (0x14)"));
  table.Set(TZXBlock11,
            Make<TZXFileWriteUsingRangeCommand>(w, e.TZXFileCreatorWriteBlock11, "a turbo speed data block (0x11)"));
  table.Set(TZXSequenceOfPulses, Make<TZXFileWriteUsingRangeCommand>(w, e.TZXFileCreatorWriteSequenceOfPulses,
                                                                     "a pulse sequence block (0x13)"));
  table.Set(TZXPureTone,
            Make<TZXFileWriteUsingRangeCommand>(w, e.TZXFileCreatorWritePureTone, "a pure tone block (0x12)"));
  table.Set(TZXTextDescription,
            Make<TZXFileWriteUsingStringCommand>(w, e.TZXFileCreatorWriteTextDescription, "a text description (0x30)"));
  table.Set(RangeValuesSet, Make<RangeValuesSetCommand>(w, e.TimeQuerierDurationInSecondsAndSamples));
  table.Set(TimeMaskEditChange, Make<TimeMaskEditChangeCommand>(w, e.TimeQuerierCheckTimeIsInRange));
  table.Set(GoToTime, Make<GoToTimeCommand>(w, e.TimeQuerierFindPointAtTime));
  table.Set(GoToSample, Make<GoToSampleCommand>(w, e.TimeQuerierFindPointAtSample));
  table.Set(PulsesChartTimeUpdate, Make<PulsesChartTimeUpdateCommand>(w, e.TimeQuerierDurationBeforePoint));
  // Whatever a colouring command changes is one step of the colour history.
  for (CommandIndex const index : ColourStepCommands) table.Set(index, MakeColourStep(w, table.Take(index)));
  table.CheckComplete();
}

CommandSet::~CommandSet() = default;

CommandPattern_ns::Command& CommandSet::operator[](CommandIndex index) const { return table[index]; }

}  // namespace Commands_ns
