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

bool setWindow(const QString &container, qint64 mode)
{
    batchObject *item = SettingsHandlers::Pages::selectedItem();
    if (!item)
        return false;
    const ContainerRow *row = containerRow(container);
    if (row && !item->EncodeVideoStreamsObjects.isEmpty()) {
        const QString itemCodec = item->EncodeVideoStreamsObjects.first()->codec;
        if (row->video)
            row->video(row->videoFromItem ? itemCodec : row->defaultVideoCodec, true);
        if (row->audio)
            row->audio(mode == 0 || row->audioDefaultAlways ? row->defaultVideoCodec : itemCodec);
    }
    reloadPanes();
    return false;
}

} // namespace setCodecWindows
