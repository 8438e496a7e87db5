#pragma once
#include "model/Records.h"

// Deep copies of the setting records (there is none for ChaptersObject).
// A null source throws std::invalid_argument and makes no record.
namespace Functions {
VideoRef cloneVideoObject(const VideoRef &source);
AudioRef cloneAudioObject(const AudioRef &source);
SubtitleRef cloneSubtitleObject(const SubtitleRef &source);
FilterRef cloneFilterObject(const FilterRef &source);
GeneralRef cloneGeneralObject(const GeneralRef &source);
AdvancedRef cloneAdvancedObject(const AdvancedRef &source);
MetadataRef cloneMetadataObject(const MetadataRef &source);
}
