#include "model/RecordCopies.h"

#include <stdexcept>

namespace {
template <class R>
std::shared_ptr<R> copyOf(const std::shared_ptr<R> &source)
{
    if (!source)
        throw std::invalid_argument("null record");
    return std::make_shared<R>(*source);
}
} // namespace

namespace Functions {
VideoRef cloneVideoObject(const VideoRef &s) { return copyOf(s); }
SubtitleRef cloneSubtitleObject(const SubtitleRef &s) { return copyOf(s); }
FilterRef cloneFilterObject(const FilterRef &s) { return copyOf(s); }
GeneralRef cloneGeneralObject(const GeneralRef &s) { return copyOf(s); }
AdvancedRef cloneAdvancedObject(const AdvancedRef &s) { return copyOf(s); }
MetadataRef cloneMetadataObject(const MetadataRef &s) { return copyOf(s); }

AudioRef cloneAudioObject(const AudioRef &s)
{
    auto copy = copyOf(s);
    // Built afresh by every command build; never carried to another stream.
    copy->EncodeAudioSaveSeperateMapping.clear();
    return copy;
}
}
