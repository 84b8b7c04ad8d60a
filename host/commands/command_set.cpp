#include "commands/command_set.h"

#include <stdexcept>

#include "commands/colouring_commands.h"
#include "commands/conversion_commands.h"
#include "commands/opening_commands.h"
#include "commands/searching_commands.h"
#include "commands/statistics_commands.h"
#include "commands/time_commands.h"
#include "commands/tzx_commands.h"

namespace Commands_ns {

using namespace Private_ns;

CommandSet::CommandSet(MainWindow_ns::MainWindow& w, EngineBinding_ns::EntryPoints const& e) {
  auto add = [this](auto* command) { commands.emplace_back(command); };
  // In index order: the position in this list is the command's number.
  add(new InitialFileOpenCommand(w, e.TapeInformationProcessFileOpening));
  add(new CSWOrTAPFileOpenCommand(w, e.TapeInformationProcessFileOpening));
  add(new OpenWAVFilesCommand(w, e.CSWFileCreatorCreateCSWFile));
  add(new FindPulseCommand(w, e.PulseFinderFindPulseFromPoint));
  add(new FindGapCommand(w, e.PulseFinderFindGapColouredPulseFromPoint));
  add(new Calculate1WaveMeansCommand(w, e.MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart));
  add(new Calculate2WaveMeansCommand(w, e.MeanValuesFinderFindMeanBinaryWavelengths));
  add(new Calculate3WaveMeansCommand(w, e.MeanValuesFinderFindMeanTernaryWavelengths));
  add(new ColourPulsesCommand(w, e.PulseColourSetterColourPulsesRowOfPulses));
  add(new ColourPulsesForAComputerCommand(w, e.PulseColourSetterCouplePulsesSpectrum));
  add(new ColourPulsesForAComputerCommand(w, e.PulseColourSetterCouplePulsesEnterprise));
  add(new ColourPulsesForAComputerCommand(w, e.PulseColourSetterCouplePulsesZX81));
  add(new ColourPulsesForAComputerCommand(w, e.PulseColourSetterCouplePulsesCommodore64));
  add(new ColourPulsesForAComputerCommand(w, e.PulseColourSetterCouplePulsesCommodorePlus4));
  add(new ColourPulsesCommand(w, e.PulseColourSetterColourPulsesCarrierTone));
  add(new ColourPulsesCommand(w, e.PulseColourSetterColourPulsesGap));
  add(new ColourPulsesCommand(w, e.PulseColourSetterColourPulsesDataStartMark));
  add(new ColourPulsesCommand(w, e.PulseColourSetterColourPulsesDataEndMark));
  add(new ColourPulsesSpecialColourCommand(w, e.PulseColourSetterColourPulsesSpecialColour));
  add(new ColourPulsesForAComputerCommand(w, e.PulseColourSetterCouplePulsesAtom300));
  add(new ColourPulsesForAComputerCommand(w, e.PulseColourSetterCouplePulsesAtom1200));
  add(new ColourPulsesForAComputerCommand(w, e.PulseColourSetterCouplePulsesBBC1200));
  add(new ColourPulsesForAComputerCommand(w, e.PulseColourSetterCouplePulsesKCS));
  add(new ColourPulsesForAComputerCommand(w, e.PulseColourSetterCouplePulsesMSX));
  add(new ColourPulsesForAComputerCommand(w, e.PulseColourSetterCouplePulsesEvenParityBBC));
  add(new ColourPulsesForAComputerCommand(w, e.PulseColourSetterCouplePulsesOddParityBBC));
  add(new PulsesFileCommand(w, e.PulseColourSetterSavePointColours));
  add(new PulsesFileCommand(w, e.PulseColourSetterLoadPointColours));
  add(new TZXFileOpenCommand(w, e.TZXFileCreatorProcessFileOpening));
  add(new TZXFileCloseCommand(w, e.TZXFileCreatorCloseFile));
  add(new TZXFileWriteSimpleBlockCommand(w, e.TZXFileCreatorWriteStopTheTape));
  add(new TZXFileWriteSimpleBlockCommand(w, e.TZXFileCreatorWriteStop48K));
  add(new TZXFileWriteSimpleBlockCommand(w, e.TZXFileCreatorWriteHighSignalLevel));
  add(new TZXFileWriteSimpleBlockCommand(w, e.TZXFileCreatorWriteLowSignalLevel));
  add(new TZXFileWriteUsingRangeCommand(w, e.TZXFileCreatorWriteGap));
  add(new TZXFileWriteUsingRangeCommand(w, e.TZXFileCreatorWriteBigEndianPureData));
  add(new TZXFileWriteUsingRangeCommand(w, e.TZXFileCreatorWriteLittleEndianPureData));
  add(new TZXFileWriteUsingRangeCommand(w, e.TZXFileCreatorWriteBlock11));
  add(new TZXFileWriteUsingRangeCommand(w, e.TZXFileCreatorWriteSequenceOfPulses));
  add(new TZXFileWriteUsingRangeCommand(w, e.TZXFileCreatorWritePureTone));
  add(new TZXFileWriteUsingStringCommand(w, e.TZXFileCreatorWriteTextDescription));
  add(new RangeValuesSetCommand(w, e.TimeQuerierDurationInSecondsAndSamples));
  add(new TimeMaskEditChangeCommand(w, e.TimeQuerierCheckTimeIsInRange));
  add(new GoToTimeCommand(w, e.TimeQuerierFindPointAtTime));
  add(new GoToSampleCommand(w, e.TimeQuerierFindPointAtSample));
  add(new PulsesChartTimeUpdateCommand(w, e.TimeQuerierDurationBeforePoint));
  if (commands.size() != CommandCount) throw std::logic_error("The command set does not match its index table");
  for (std::size_t index = 0; index < commands.size(); ++index) indexTable[index] = commands[index].get();
}

CommandSet::~CommandSet() = default;

CommandPattern_ns::Command& CommandSet::operator[](CommandIndex index) const {
  return *indexTable.at(static_cast<std::size_t>(index));
}

}  // namespace Commands_ns
