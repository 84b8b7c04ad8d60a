/*
 * taprocore.h - the one public interface of the Taprocore engine library.
 *
 * Plain C, usable from C and C++. It declares:
 *   - the records that cross the library boundary,
 *   - the 48 functions the engine exports,
 *   - the callback function types the host program exports, and the
 *     callbacks themselves (the host defines them; the engine never links
 *     to them but looks them up by name, see SetExeHandle).
 *
 * Text crosses the boundary as NUL-terminated UTF-8, except the TZX file
 * path, which is UTF-16. Texts returned by the engine stay valid until the
 * next export call that fails.
 */
#ifndef TAPROCORE_H
#define TAPROCORE_H

#include <stdbool.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#define TAPROCORE_MAJOR_VERSION 44
#define TAPROCORE_MINOR_VERSION 0

#if defined(__GNUC__)
#define TAPROCORE_API __attribute__((visibility("default")))
#else
#define TAPROCORE_API
#endif

#ifdef __cplusplus
#define TAPROCORE_NOEXCEPT noexcept
extern "C" {
#else
#define TAPROCORE_NOEXCEPT
#endif

/* ------------------------------------------------------------------ */
/* Records                                                             */
/* ------------------------------------------------------------------ */

/* A half-open range of points: Start up to End - 1. */
typedef struct PulseRange {
    int64_t Start;
    int64_t End;
} PulseRange;

/* Kind of tape file held by the engine. */
typedef uint8_t TapeFileKind;
enum { NoFile = 0, CSWFile = 1, TAPFile = 2 };

/* Wave category of an analysis chart bar. */
typedef uint8_t WaveCategory;
enum { ShortWaveCategory = 0, MediumWaveCategory = 1, LongWaveCategory = 2 };

typedef struct FileOpeningResult {
    TapeFileKind fileKind;
    const char* errorMessage; /* null on success */
} FileOpeningResult;

typedef struct PointSearchResult {
    int64_t point;
    const char* errorMessage; /* null on success */
} PointSearchResult;

typedef struct SecondsAndSamples {
    double seconds;
    int64_t samples;
} SecondsAndSamples;

/* The figures of one wave class. */
typedef struct MeanWavelengthInfo {
    double samples;        /* mean wavelength in samples */
    int16_t pulseTStates;  /* half a wave in 3.5 MHz T-states, rounded */
    int16_t waveTStates;   /* a whole wave in T-states, rounded */
    double frequency;      /* Hz */
    int64_t quantity;      /* number of waves in the class */
} MeanWavelengthInfo;

typedef struct MeanUnaryWavelengthResult {
    double baudRate1200;   /* 1200-scale baud rate ("Acorn/MSX") */
    double baudRateKCS;    /* KCS baud rate */
    MeanWavelengthInfo wave;
    const char* errorMessage;
} MeanUnaryWavelengthResult;

typedef struct MeanBinaryWavelengthsResult {
    double baudRate1200;
    double baudRateKCS;
    MeanWavelengthInfo longWave;
    MeanWavelengthInfo shortWave;
    const char* errorMessage;
} MeanBinaryWavelengthsResult;

typedef struct MeanTernaryWavelengthsResult {
    MeanWavelengthInfo longWave;
    MeanWavelengthInfo mediumWave;
    MeanWavelengthInfo shortWave;
    const char* errorMessage;
} MeanTernaryWavelengthsResult;

/* One run of equally coloured consecutive points. Colours are 0x00BBGGRR. */
typedef struct ColourAndLengthOfRun {
    int32_t colour;
    int64_t quantity;
} ColourAndLengthOfRun;

/* The runs of a colour run container, lent to the host for one call. */
typedef struct ColourRunsView {
    const ColourAndLengthOfRun* runs;
    int64_t count;
} ColourRunsView;

/* ------------------------------------------------------------------ */
/* Host callbacks: types                                               */
/* ------------------------------------------------------------------ */

typedef void (*UIStartSavingPointColoursFunction)(void);
typedef void (*UIStartLoadingPointColoursFunction)(void);
typedef void (*UIFinishWithUsingPointColoursFunction)(void);
typedef void (*UIStepProgressBarFunction)(void);
typedef void (*UIStartDataLoadingFunction)(void);
typedef int32_t (*UIPointColourFunction)(int64_t point);
typedef void (*UISetColourToPointsFunction)(const PulseRange* range, int32_t colour);
typedef void (*UISetColourSequenceToPointsFunction)(int64_t firstPoint, const ColourRunsView* runs);
/* The three that return text return null on success, else why they refused. */
typedef const char* (*UIEnterValueOnMeanValuesChartFunction)(int64_t wavelength, int32_t count,
                                                             WaveCategory category);
typedef const char* (*UISetNewFileInfoFunction)(const char* const* texts, bool obsoleteInformation);
typedef const char* (*UIEnterValueInChartFunction)(int64_t pulseLength);
/* Optional twelfth callback: shows a message box raised inside the engine. */
typedef void (*UIShowMessageFunction)(const char* text);

/* ------------------------------------------------------------------ */
/* Host callbacks: the functions the host program exports by name      */
/* ------------------------------------------------------------------ */

TAPROCORE_API void UIStartSavingPointColours(void) TAPROCORE_NOEXCEPT;
TAPROCORE_API void UIStartLoadingPointColours(void) TAPROCORE_NOEXCEPT;
TAPROCORE_API void UIFinishWithUsingPointColours(void) TAPROCORE_NOEXCEPT;
TAPROCORE_API void UIStepProgressBar(void) TAPROCORE_NOEXCEPT;
TAPROCORE_API void UIStartDataLoading(void) TAPROCORE_NOEXCEPT;
TAPROCORE_API int32_t UIPointColour(int64_t point) TAPROCORE_NOEXCEPT;
TAPROCORE_API void UISetColourToPoints(const PulseRange* range, int32_t colour) TAPROCORE_NOEXCEPT;
TAPROCORE_API void UISetColourSequenceToPoints(int64_t firstPoint,
                                               const ColourRunsView* runs) TAPROCORE_NOEXCEPT;
TAPROCORE_API const char* UIEnterValueOnMeanValuesChart(int64_t wavelength, int32_t count,
                                                        WaveCategory category) TAPROCORE_NOEXCEPT;
TAPROCORE_API const char* UISetNewFileInfo(const char* const* texts,
                                           bool obsoleteInformation) TAPROCORE_NOEXCEPT;
TAPROCORE_API const char* UIEnterValueInChart(int64_t pulseLength) TAPROCORE_NOEXCEPT;
TAPROCORE_API void UIShowMessage(const char* text) TAPROCORE_NOEXCEPT;

/* ------------------------------------------------------------------ */
/* Engine exports                                                      */
/* ------------------------------------------------------------------ */

/* Binding and version. hostHandle is what dlopen(NULL, RTLD_NOW) gives the
 * host; the engine resolves the callbacks on it. Always returns null; a
 * missing callback ends the process after a message. */
TAPROCORE_API const char* SetExeHandle(void* hostHandle);
TAPROCORE_API uint8_t MajorVersion(void) TAPROCORE_NOEXCEPT;
TAPROCORE_API uint8_t MinorVersion(void) TAPROCORE_NOEXCEPT;

/* Tape opening: a UTF-8 path of a .csw or .tap file. */
TAPROCORE_API FileOpeningResult TapeInformationProcessFileOpening(const char* path);

/* Decoders: null on success, else the message. */
TAPROCORE_API const char* PulseColourSetterCouplePulsesSpectrum(const PulseRange* range);
TAPROCORE_API const char* PulseColourSetterCouplePulsesEnterprise(const PulseRange* range);
TAPROCORE_API const char* PulseColourSetterCouplePulsesZX81(const PulseRange* range);
TAPROCORE_API const char* PulseColourSetterCouplePulsesCommodore64(const PulseRange* range);
TAPROCORE_API const char* PulseColourSetterCouplePulsesCommodorePlus4(const PulseRange* range);
TAPROCORE_API const char* PulseColourSetterCouplePulsesAtom300(const PulseRange* range);
TAPROCORE_API const char* PulseColourSetterCouplePulsesAtom1200(const PulseRange* range);
TAPROCORE_API const char* PulseColourSetterCouplePulsesKCS(const PulseRange* range);
TAPROCORE_API const char* PulseColourSetterCouplePulsesBBC1200(const PulseRange* range);
TAPROCORE_API const char* PulseColourSetterCouplePulsesMSX(const PulseRange* range);
TAPROCORE_API const char* PulseColourSetterCouplePulsesEvenParityBBC(const PulseRange* range);
TAPROCORE_API const char* PulseColourSetterCouplePulsesOddParityBBC(const PulseRange* range);

/* Fixed-colour colourers: no failure channel; the range must lie inside the tape. */
TAPROCORE_API void PulseColourSetterColourPulsesCarrierTone(const PulseRange* range) TAPROCORE_NOEXCEPT;
TAPROCORE_API void PulseColourSetterColourPulsesGap(const PulseRange* range) TAPROCORE_NOEXCEPT;
TAPROCORE_API void PulseColourSetterColourPulsesDataStartMark(const PulseRange* range) TAPROCORE_NOEXCEPT;
TAPROCORE_API void PulseColourSetterColourPulsesDataEndMark(const PulseRange* range) TAPROCORE_NOEXCEPT;
TAPROCORE_API void PulseColourSetterColourPulsesRowOfPulses(const PulseRange* range) TAPROCORE_NOEXCEPT;
TAPROCORE_API void PulseColourSetterColourPulsesSpecialColour(const PulseRange* range,
                                                              int32_t colour) TAPROCORE_NOEXCEPT;

/* Point colours file beside the tape. */
TAPROCORE_API const char* PulseColourSetterSavePointColours(void);
TAPROCORE_API const char* PulseColourSetterLoadPointColours(void);

/* Searches. */
TAPROCORE_API PointSearchResult PulseFinderFindPulseFromPoint(int64_t startPoint, int64_t lowerBound,
                                                              int64_t upperBound);
TAPROCORE_API PointSearchResult PulseFinderFindGapColouredPulseFromPoint(int64_t startPoint);

/* Time queries: no failure channel; the host checks its input first. */
TAPROCORE_API bool TimeQuerierCheckTimeIsInRange(double seconds) TAPROCORE_NOEXCEPT;
TAPROCORE_API int64_t TimeQuerierFindPointAtTime(double seconds) TAPROCORE_NOEXCEPT;
TAPROCORE_API int64_t TimeQuerierFindPointAtSample(int64_t sample) TAPROCORE_NOEXCEPT;
TAPROCORE_API double TimeQuerierDurationBeforePoint(int64_t point) TAPROCORE_NOEXCEPT;
TAPROCORE_API SecondsAndSamples TimeQuerierDurationInSecondsAndSamples(const PulseRange* range)
    TAPROCORE_NOEXCEPT;

/* TZX file creation. */
TAPROCORE_API const char* TZXFileCreatorProcessFileOpening(const char16_t* path);
TAPROCORE_API const char* TZXFileCreatorCloseFile(void);
TAPROCORE_API const char* TZXFileCreatorWriteGap(const PulseRange* range);
TAPROCORE_API const char* TZXFileCreatorWritePureTone(const PulseRange* range);
TAPROCORE_API const char* TZXFileCreatorWriteSequenceOfPulses(const PulseRange* range);
TAPROCORE_API const char* TZXFileCreatorWriteBigEndianPureData(const PulseRange* range);
TAPROCORE_API const char* TZXFileCreatorWriteLittleEndianPureData(const PulseRange* range);
TAPROCORE_API const char* TZXFileCreatorWriteBlock11(const PulseRange* range);
TAPROCORE_API const char* TZXFileCreatorWriteTextDescription(const char* text);
TAPROCORE_API const char* TZXFileCreatorWriteStopTheTape(void);
TAPROCORE_API const char* TZXFileCreatorWriteStop48K(void);
TAPROCORE_API const char* TZXFileCreatorWriteHighSignalLevel(void);
TAPROCORE_API const char* TZXFileCreatorWriteLowSignalLevel(void);

/* Wave statistics. */
TAPROCORE_API MeanUnaryWavelengthResult
MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart(const PulseRange* range);
TAPROCORE_API MeanBinaryWavelengthsResult MeanValuesFinderFindMeanBinaryWavelengths(const PulseRange* range);
TAPROCORE_API MeanTernaryWavelengthsResult MeanValuesFinderFindMeanTernaryWavelengths(const PulseRange* range);

/* WAV to CSW conversion. changePhase: 0 keep the phase, 1 remove the phase shift. */
TAPROCORE_API const char* CSWFileCreatorCreateCSWFile(const char* wavPath, int16_t lowFrequencyFilter,
                                                      int16_t highFrequencyFilter, uint8_t changePhase,
                                                      const char* creatorsSignature);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* TAPROCORE_H */
