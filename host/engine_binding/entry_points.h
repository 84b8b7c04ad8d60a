/* The 45 engine entry points the window keeps, in the order they are
 * resolved (the order in which a missing one is reported). Plain macros, so
 * that C test libraries can name the same list. */
#ifndef TAPROLUX_ENTRY_POINTS_H
#define TAPROLUX_ENTRY_POINTS_H

#define TAPROLUX_FOR_EACH_ENTRY_POINT(X)                        \
  X(TapeInformationProcessFileOpening)                          \
  X(CSWFileCreatorCreateCSWFile)                                \
  X(TZXFileCreatorCloseFile)                                    \
  X(TZXFileCreatorProcessFileOpening)                           \
  X(TZXFileCreatorWriteBlock11)                                 \
  X(TZXFileCreatorWriteGap)                                     \
  X(TZXFileCreatorWriteHighSignalLevel)                         \
  X(TZXFileCreatorWriteLowSignalLevel)                          \
  X(TZXFileCreatorWriteBigEndianPureData)                       \
  X(TZXFileCreatorWriteLittleEndianPureData)                    \
  X(TZXFileCreatorWritePureTone)                                \
  X(TZXFileCreatorWriteSequenceOfPulses)                        \
  X(TZXFileCreatorWriteStop48K)                                 \
  X(TZXFileCreatorWriteStopTheTape)                             \
  X(TZXFileCreatorWriteTextDescription)                         \
  X(MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart) \
  X(MeanValuesFinderFindMeanBinaryWavelengths)                  \
  X(MeanValuesFinderFindMeanTernaryWavelengths)                 \
  X(PulseColourSetterColourPulsesCarrierTone)                   \
  X(PulseColourSetterColourPulsesDataEndMark)                   \
  X(PulseColourSetterColourPulsesDataStartMark)                 \
  X(PulseColourSetterColourPulsesGap)                           \
  X(PulseColourSetterColourPulsesRowOfPulses)                   \
  X(PulseColourSetterColourPulsesSpecialColour)                 \
  X(PulseColourSetterCouplePulsesAtom1200)                      \
  X(PulseColourSetterCouplePulsesAtom300)                       \
  X(PulseColourSetterCouplePulsesBBC1200)                       \
  X(PulseColourSetterCouplePulsesCommodore64)                   \
  X(PulseColourSetterCouplePulsesCommodorePlus4)                \
  X(PulseColourSetterCouplePulsesEnterprise)                    \
  X(PulseColourSetterCouplePulsesKCS)                           \
  X(PulseColourSetterCouplePulsesMSX)                           \
  X(PulseColourSetterCouplePulsesEvenParityBBC)                 \
  X(PulseColourSetterCouplePulsesOddParityBBC)                  \
  X(PulseColourSetterCouplePulsesSpectrum)                      \
  X(PulseColourSetterCouplePulsesZX81)                          \
  X(PulseColourSetterLoadPointColours)                          \
  X(PulseColourSetterSavePointColours)                          \
  X(PulseFinderFindGapColouredPulseFromPoint)                   \
  X(PulseFinderFindPulseFromPoint)                              \
  X(TimeQuerierCheckTimeIsInRange)                              \
  X(TimeQuerierFindPointAtTime)                                 \
  X(TimeQuerierDurationBeforePoint)                             \
  X(TimeQuerierDurationInSecondsAndSamples)                     \
  X(TimeQuerierFindPointAtSample)

#endif
