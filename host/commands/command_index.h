// The command set's index table: what the window runs by number.
#pragma once

namespace Commands_ns {

enum CommandIndex : int {
  InitialFileOpen = 0,
  CSWOrTAPFileOpen,
  OpenWAVFiles,
  FindPulse,
  FindGap,
  Calculate1WaveMeans,
  Calculate2WaveMeans,
  Calculate3WaveMeans,
  ColourRowOfPulses,
  ColourSpectrum,
  ColourEnterprise,
  ColourZX81,
  ColourCommodore64,
  ColourCommodorePlus4,
  ColourCarrierTone,
  ColourGap,
  ColourDataStartMark,
  ColourDataEndMark,
  ColourSpecialColour,
  ColourAtom300,
  ColourAtom1200,
  ColourBBC1200,
  ColourKCS,
  ColourMSX,
  ColourEvenParityBBC,
  ColourOddParityBBC,
  SavePointColours,
  LoadPointColours,
  TZXFileOpen,
  TZXFileClose,
  TZXStopTheTape,
  TZXStop48K,
  TZXHighSignalLevel,
  TZXLowSignalLevel,
  TZXGap,
  TZXBigEndianPureData,
  TZXLittleEndianPureData,
  TZXBlock11,
  TZXSequenceOfPulses,
  TZXPureTone,
  TZXTextDescription,
  RangeValuesSet,
  TimeMaskEditChange,
  GoToTime,
  GoToSample,
  PulsesChartTimeUpdate,
  FindBlocks,
  FindBlocksInRange,
  ColourFoundBlocks,
  TZXFoundBlocks,
  TZXChosenFoundBlocks,
  CommandCount
};

static_assert(CommandCount == 51);

}  // namespace Commands_ns
