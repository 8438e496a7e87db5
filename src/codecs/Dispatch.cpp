#include "codecs/Dispatch.h"

#include "codecs/ContainerTable.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "services/ListDisplay.h"
#include "settings/PageLoaders.h"
#include "settings/PageRecords.h"

namespace setCodecWindows {

void reloadPanes()
{
    Functions::populateSettingsListbox();
    Properties::dontChange = true;
    const qint64 i = Properties::selectedBatch;
    // The Advanced and Filter panes have no loader yet; theirs come second and eighth.
    Functions::Load_WindowGeneralOptions(i);
    Functions::Load_WindowMetadataOptions(i);
    Functions::Load_WindowVideoOptions(i);
    Functions::Load_WindowAudioOptions(i, 0);
    Functions::Load_WindowSoftSubtitleOptions(i, 0);
    Functions::Load_WindowHardSubtitleOptions(i, 0);
    Functions::Load_WindowChaptersOptions(i);
}

namespace {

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
    batchObject *item = SettingsHandlers::Pages::selectedItem();
    if (!item)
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
    batchObject *item = SettingsHandlers::Pages::selectedItem();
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
