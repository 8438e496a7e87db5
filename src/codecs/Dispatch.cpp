#include "codecs/Dispatch.h"

#include "codecs/ContainerTable.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FlagScope.h"
#include "services/ListDisplay.h"
#include "settings/PageLoaders.h"
#include "settings/WindowItem.h"

namespace setCodecWindows {

void reloadPanes()
{
    Functions::populateSettingsListbox();
    const qint64 i = Properties::selectedBatch;
    const std::shared_ptr<batchObject> item = WindowItem::bindAt(i);
    // A page handler reads the filter index, and an item without filters
    // must not leave it on the previous item's filter.
    Properties::selectedFilterStream = item && !item->EncodeFilterObjects.isEmpty() ? 0 : -1;
    FlagScope guard(Properties::dontChange);
    Functions::Load_WindowGeneralOptions(i);
    Functions::Load_WindowAdvancedOptions(i);
    Functions::Load_WindowMetadataOptions(i);
    Functions::Load_WindowVideoOptions(i);
    Functions::Load_WindowAudioOptions(i, 0);
    Functions::Load_WindowSoftSubtitleOptions(i, 0);
    Functions::Load_WindowHardSubtitleOptions(i, 0);
    Functions::Load_WindowFilterOptions(i, 0);
    Functions::Load_WindowChaptersOptions(i);
}

bool leaveShownItem()
{
    if (!WindowItem::commitPendingEdits())
        return false;
    WindowItem::bindAt(Properties::selectedBatch);
    return true;
}

namespace {

std::shared_ptr<batchObject> selectedBatchItem()
{
    const qint64 i = Properties::selectedBatch;
    return i >= 0 && i < Properties::batchList.size() ? Properties::batchList.at(i) : nullptr;
}

// The row's audio setter with the codec the mode asks for; nothing for an
// item without video.
void runAudioRow(const ContainerRow &row, const batchObject &item, qint64 mode)
{
    if (row.audio && !item.EncodeVideoStreamsObjects.isEmpty())
        row.audio(mode == 0 || row.audioDefaultAlways ? row.defaultVideoCodec
                                                      : item.EncodeVideoStreamsObjects.first()->codec);
}

} // namespace

bool setWindow(const QString &container, qint64 mode)
{
    const std::shared_ptr<batchObject> item = selectedBatchItem();
    if (!item || !leaveShownItem())
        return false;
    const ContainerRow *row = containerRow(container);
    if (row && row->video && !item->EncodeVideoStreamsObjects.isEmpty()) {
        const QString itemCodec = item->EncodeVideoStreamsObjects.first()->codec;
        row->video(row->videoFromItem ? itemCodec : row->defaultVideoCodec, true);
    }
    if (row)
        runAudioRow(*row, *item, mode);
    reloadPanes();
    return false;
}

bool setAudio(const QString &container, qint64 mode)
{
    const std::shared_ptr<batchObject> item = selectedBatchItem();
    if (!item)
        return false;
    if (const ContainerRow *row = containerRow(container))
        runAudioRow(*row, *item, mode);
    Functions::populateSettingsListbox();
    Properties::dontChange = true;
    Functions::Load_WindowAudioOptions(Properties::selectedBatch, 0);
    return false;
}

} // namespace setCodecWindows
