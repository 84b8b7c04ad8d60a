#include "commands/command_set.h"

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
  table.Set(OpenWAVFiles,
            Make<OpenWAVFilesCommand>(w, e.CSWFileCreatorCreateCSWFile, e.CSWFileCreatorCancelConversion));
  table.Set(FindPulse, Make<FindPulseCommand>(w, e.PulseFinderFindPulseFromPoint));
  table.Set(FindGap, Make<FindGapCommand>(w, e.PulseFinderFindGapColouredPulseFromPoint));
  table.Set(Calculate1WaveMeans,
            Make<Calculate1WaveMeansCommand>(w, e.MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart));
  table.Set(Calculate2WaveMeans, Make<Calculate2WaveMeansCommand>(w, e.MeanValuesFinderFindMeanBinaryWavelengths));
  table.Set(Calculate3WaveMeans, Make<Calculate3WaveMeansCommand>(w, e.MeanValuesFinderFindMeanTernaryWavelengths));
  table.Set(ColourRowOfPulses, Make<ColourPulsesCommand>(w, e.PulseColourSetterColourPulsesRowOfPulses));
  table.Set(ColourSpectrum, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesSpectrum));
  table.Set(ColourEnterprise, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesEnterprise));
  table.Set(ColourZX81, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesZX81));
  table.Set(ColourCommodore64, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesCommodore64));
  table.Set(ColourCommodorePlus4,
            Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesCommodorePlus4));
  table.Set(ColourCarrierTone, Make<ColourPulsesCommand>(w, e.PulseColourSetterColourPulsesCarrierTone));
  table.Set(ColourGap, Make<ColourPulsesCommand>(w, e.PulseColourSetterColourPulsesGap));
  table.Set(ColourDataStartMark, Make<ColourPulsesCommand>(w, e.PulseColourSetterColourPulsesDataStartMark));
  table.Set(ColourDataEndMark, Make<ColourPulsesCommand>(w, e.PulseColourSetterColourPulsesDataEndMark));
  table.Set(ColourSpecialColour,
            Make<ColourPulsesSpecialColourCommand>(w, e.PulseColourSetterColourPulsesSpecialColour));
  table.Set(ColourAtom300, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesAtom300));
  table.Set(ColourAtom1200, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesAtom1200));
  table.Set(ColourBBC1200, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesBBC1200));
  table.Set(ColourKCS, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesKCS));
  table.Set(ColourMSX, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesMSX));
  table.Set(ColourEvenParityBBC,
            Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesEvenParityBBC));
  table.Set(ColourOddParityBBC, Make<ColourPulsesForAComputerCommand>(w, e.PulseColourSetterCouplePulsesOddParityBBC));
  table.Set(SavePointColours, Make<PulsesFileCommand>(w, e.PulseColourSetterSavePointColours));
  table.Set(LoadPointColours, Make<PulsesFileCommand>(w, e.PulseColourSetterLoadPointColours));
  table.Set(TZXFileOpen, Make<TZXFileOpenCommand>(w, e.TZXFileCreatorProcessFileOpening));
  table.Set(TZXFileClose, Make<TZXFileCloseCommand>(w, e.TZXFileCreatorCloseFile));
  table.Set(TZXStopTheTape, Make<TZXFileWriteSimpleBlockCommand>(w, e.TZXFileCreatorWriteStopTheTape));
  table.Set(TZXStop48K, Make<TZXFileWriteSimpleBlockCommand>(w, e.TZXFileCreatorWriteStop48K));
  table.Set(TZXHighSignalLevel, Make<TZXFileWriteSimpleBlockCommand>(w, e.TZXFileCreatorWriteHighSignalLevel));
  table.Set(TZXLowSignalLevel, Make<TZXFileWriteSimpleBlockCommand>(w, e.TZXFileCreatorWriteLowSignalLevel));
  table.Set(TZXGap, Make<TZXFileWriteUsingRangeCommand>(w, e.TZXFileCreatorWriteGap));
  table.Set(TZXBigEndianPureData, Make<TZXFileWriteUsingRangeCommand>(w, e.TZXFileCreatorWriteBigEndianPureData));
  table.Set(TZXLittleEndianPureData, Make<TZXFileWriteUsingRangeCommand>(w, e.TZXFileCreatorWriteLittleEndianPureData));
  table.Set(TZXBlock11, Make<TZXFileWriteUsingRangeCommand>(w, e.TZXFileCreatorWriteBlock11));
  table.Set(TZXSequenceOfPulses, Make<TZXFileWriteUsingRangeCommand>(w, e.TZXFileCreatorWriteSequenceOfPulses));
  table.Set(TZXPureTone, Make<TZXFileWriteUsingRangeCommand>(w, e.TZXFileCreatorWritePureTone));
  table.Set(TZXTextDescription, Make<TZXFileWriteUsingStringCommand>(w, e.TZXFileCreatorWriteTextDescription));
  table.Set(RangeValuesSet, Make<RangeValuesSetCommand>(w, e.TimeQuerierDurationInSecondsAndSamples));
  table.Set(TimeMaskEditChange, Make<TimeMaskEditChangeCommand>(w, e.TimeQuerierCheckTimeIsInRange));
  table.Set(GoToTime, Make<GoToTimeCommand>(w, e.TimeQuerierFindPointAtTime));
  table.Set(GoToSample, Make<GoToSampleCommand>(w, e.TimeQuerierFindPointAtSample));
  table.Set(PulsesChartTimeUpdate, Make<PulsesChartTimeUpdateCommand>(w, e.TimeQuerierDurationBeforePoint));
  table.CheckComplete();
}

CommandSet::~CommandSet() = default;

CommandPattern_ns::Command& CommandSet::operator[](CommandIndex index) const { return table[index]; }

}  // namespace Commands_ns
