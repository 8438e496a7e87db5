#include "settings/WindowItem.h"

#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "settings/SettingsHandlers.h"
#include "settings/WindowSettings.h"

namespace WindowItem {

namespace {

std::weak_ptr<batchObject> gBound;
bool gEverBound = false;

std::shared_ptr<batchObject> inList(const std::shared_ptr<batchObject> &item)
{
    return item && Properties::batchList.contains(item) ? item : nullptr;
}

} // namespace

std::shared_ptr<batchObject> bindAt(qint64 index)
{
    if (index < 0 || index >= Properties::batchList.size() || !Properties::batchList.at(index))
        return nullptr;
    const std::shared_ptr<batchObject> item = Properties::batchList.at(index);
    gBound = item;
    gEverBound = true;
    return item;
}

std::shared_ptr<batchObject> bound()
{
    return inList(gBound.lock());
}

std::shared_ptr<batchObject> current()
{
    if (gEverBound)
        return bound();
    const qint64 i = Properties::selectedBatch;
    return i >= 0 && i < Properties::batchList.size() ? Properties::batchList.at(i) : nullptr;
}

bool commitPendingEdits(bool quiet)
{
    if (!WindowSettings::exists() || !WindowSettings::instance()->isVisible())
        return true;
    QString why;
    if (SettingsHandlers::writeChapterList(*WindowSettings::instance(), &why))
        return true;
    if (quiet)
        qWarning("%s", qPrintable(why));
    else
        EncodeFunctions::showAlert(why);
    return false;
}

} // namespace WindowItem
