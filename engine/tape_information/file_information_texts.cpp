#include "tape_information/file_information_texts.h"

#include <algorithm>

#include "shared_text.h"
#include "tape_information/seconds_viewing_format.h"

namespace TapeInformation_ns::Private_ns {

namespace {

using SharedText_ns::Decimal;

// The positions of the texts.
enum TextIndex : std::size_t {
  FileName,
  SamplingRate,
  NumberOfSamples,
  TotalTime,
  NumberOfPulses,
  Polarity,
  Compression,
  EncodingApplication,
  CreatorsSignature,
  Version,
  Machine,
  VideoStandard
};

// The figures every pulse file shares.
FileInformationTexts CommonTexts(std::string const& fileName, SoundDevices_ns::PulsesFromFileInterface const& reader) {
  FileInformationTexts texts;
  texts[FileName] = fileName;
  texts[SamplingRate] = Decimal(reader.QuerySamplingRate());
  texts[NumberOfSamples] = Decimal(reader.NumberOfSamples());
  texts[TotalTime] = UserInterface_ns::SecondsViewingFormat(reader.TotalTime()).Result();
  texts[NumberOfPulses] = Decimal(reader.NumberOfPulses());
  return texts;
}

std::string PolarityText(SoundDevicesConcrete_ns::CSWSound const& reader) {
  if (reader.MajorVersion() == 1) return "";
  return SoundDevices_ns::IsInitialPolarityPositive(reader) ? "Even points are positive pulses"
                                                            : "Odd points are positive pulses";
}

std::string DescriptionText(std::array<char, 16> const& description) {
  return std::string(description.begin(), std::find(description.begin(), description.end(), '\0'));
}

}  // namespace

FileInformationTexts CSWFileInformationTexts(std::string const& fileName,
                                             SoundDevicesConcrete_ns::CSWSound const& reader) {
  FileInformationTexts texts = CommonTexts(fileName, reader);
  texts[Polarity] = PolarityText(reader);
  texts[Compression] = SoundDevicesConcrete_ns::IsCompressionTypeRLE(reader) ? "RLE" : "RLE with ZLIB";
  texts[EncodingApplication] = DescriptionText(reader.EncodingApplicationDescriptionIter());
  texts[CreatorsSignature] = reader.CreatorsSignature();
  texts[Version] = Decimal(reader.MajorVersion()) + "." + Decimal(reader.MinorVersion());
  return texts;
}

FileInformationTexts TAPFileInformationTexts(std::string const& fileName,
                                             SoundDevicesConcrete_ns::TapeSound const& reader) {
  FileInformationTexts texts = CommonTexts(fileName, reader);
  texts[Polarity] = "Even points are negative pulses";
  texts[Compression] = "RLE";
  texts[Version] = Decimal(reader.MajorVersion());
  texts[Machine] = reader.MachineTypeInText();
  texts[VideoStandard] = reader.VideoStandardInText();
  return texts;
}

}  // namespace TapeInformation_ns::Private_ns
