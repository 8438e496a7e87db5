#include "settings/SettingsHandlers.h"

namespace SettingsHandlers {

void Registry::add(const QString &method, Handler handler)
{
    mHandlers.insert(method, std::move(handler));
}

const Handler *Registry::find(const QString &method) const
{
    const auto it = mHandlers.constFind(method);
    return it == mHandlers.cend() ? nullptr : &it.value();
}

Registry &registry()
{
    // Listed here rather than self-registering: the code lives in a static
    // library, whose unreferenced objects the linker drops.
    static Registry r = [] {
        Registry made;
        installStyleHandlers(made);
        installValueBindingHandlers(made);
        installFilterPageHandlers(made);
        installGeneralPageHandlers(made);
        installVideoPageHandlers(made);
        installAdvancedPageHandlers(made);
        installChaptersPageHandlers(made);
        installSubtitlePageHandlers(made);
        installMetadataPageHandlers(made);
        installAudioPageHandlers(made);
        return made;
    }();
    return r;
}

} // namespace SettingsHandlers
