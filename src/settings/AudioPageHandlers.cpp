#include "intake/DropRouting.h"
#include "intake/MediaProbe.h"
#include "intake/ProbeText.h"
#include "mainwindow/WindowCalls.h"
#include "settings/ChannelLayouts.h"
#include "settings/PageDialogs.h"
#include "settings/PageRecords.h"
#include "settings/SettingsHandlers.h"
#include "settings/WindowSettings.h"

#include <QSignalBlocker>

// The Audio page: one output audio stream of the item and the item's own
// audio options, stored at once; the external file takes the stream's audio
// from another file.
namespace SettingsHandlers {

using namespace Pages;

namespace {

AudioObject *audioRecord()
{
    return selectedAt(&batchObject::EncodeAudioStreamsObjects, Properties::selectedAudioStream);
}

void setEnabled(WindowSettings &w, std::initializer_list<const char *> names, bool on)
{
    for (const char *name : names)
        w.control<QWidget>(QString::fromLatin1(name))->setEnabled(on);
}

// Refilled quietly: Qt's clear() would report row -1 to the handler.
void refill(QComboBox *popup, const QStringList &rows)
{
    const QSignalBlocker quiet(popup);
    popup->clear();
    popup->addItems(rows);
    popup->setCurrentIndex(-1);
}

bool codecChange(WindowSettings &w, QWidget *c, EventArgs &)
{
    auto *popup = qobject_cast<QComboBox *>(c);
    const bool passThru = popup->currentIndex() == 0;
    setEnabled(w, {"Convert_AudioSampleRate", "PopupMenuBack30", "Convert_AudioBitrate", "Convert_AudioChannels",
                   "Convert_AudioLanguage", "Convert_AudioSync", "Convert_AudioNormalisation"},
               !passThru);
    setEnabled(w, {"Convert_AudioSplitChannels"}, true);
    if (popup->currentText().compare(QLatin1String("mp2"), Qt::CaseInsensitive) == 0)
        w.control<QComboBox>(QStringLiteral("Convert_AudioBitrate"))->setCurrentIndex(3);
    AudioObject *a = audioRecord();
    if (Properties::dontChange || !a)
        return false;
    a->codec = popup->currentText();
    WindowCalls::populateSettingsListbox();
    return false;
}

bool streamChange(WindowSettings &w, QWidget *c, EventArgs &)
{
    auto *popup = qobject_cast<QComboBox *>(c);
    AudioObject *a = audioRecord();
    if (!a)
        return false;
    // Only a popup with rows can repair an index past its end.
    if (popup->count() > 0 && a->streamID >= popup->count()) {
        a->streamID = 0;
        if (popup->currentIndex() != 0) {
            popup->setCurrentIndex(0);  // runs this handler for row 0
            return false;
        }
    }
    if (Properties::dontChange || popup->currentIndex() < 0)
        return false;
    a->streamID = popup->currentIndex();
    a->ChannelMapping = 0;
    auto *channels = w.control<QComboBox>(QStringLiteral("Convert_AudioMapChannelMapping"));
    refill(channels, {});
    Functions::appendChannelLayout(*channels, popup->currentText());
    return false;
}

bool addExternalFile(WindowSettings &w, QWidget *, EventArgs &)
{
    AudioObject *a = audioRecord();
    // Without an ffmpeg the probe could say nothing about the file.
    if (!a || !Properties::FFmpegPath.get())
        return false;
    const QString path = chooseOpenFile(&w, QStringLiteral("Select audio file."), Intake::openDialogFilter());
    if (path.isEmpty())
        return false;
    a->ExternalFile = makeFileRef(path);
    a->AudioExternalFileDisplay = a->ExternalFile->name();
    w.control<QLineEdit>(QStringLiteral("Convert_AudioExternalFileDisplay"))->setText(a->AudioExternalFileDisplay);
    a->AudioExternalFileFFmpegOutput = Functions::getFFmpegdata(a->ExternalFile);
    QStringList rows;
    QString streams;
    for (const QString &line : a->AudioExternalFileFFmpegOutput.split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1String("audio:"), Qt::CaseInsensitive))
            continue;
        rows << Functions::getFFmpegAudioStreamID(line);
        streams += rows.last() + QLatin1Char('\n');
    }
    auto *popup = w.control<QComboBox>(QStringLiteral("Convert_AudioStream"));
    refill(popup, rows);
    a->streamID = 0;
    a->ExternalaudioStreams = streams;
    popup->setCurrentIndex(0);
    return false;
}

bool removeExternalFile(WindowSettings &w, QWidget *, EventArgs &)
{
    AudioObject *a = audioRecord();
    auto *display = w.control<QLineEdit>(QStringLiteral("Convert_AudioExternalFileDisplay"));
    const batchObject *item = selectedItem();
    if (!a || !item || display->text().isEmpty())
        return false;
    a->ExternalFile = nullptr;
    a->AudioExternalFileDisplay.clear();
    a->AudioExternalFileFFmpegOutput.clear();
    a->ExternalaudioStreams.clear();
    display->clear();
    QStringList rows;
    const QStringList pieces = item->AudioStreams.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)  // text after the last line end is no row
        rows << pieces.at(i).trimmed();
    refill(w.control<QComboBox>(QStringLiteral("Convert_AudioMapChannelMapping")), {});
    auto *popup = w.control<QComboBox>(QStringLiteral("Convert_AudioStream"));
    refill(popup, rows);
    popup->setCurrentIndex(0);
    return false;
}

} // namespace

void installAudioPageHandlers(Registry &registry)
{
    static const Store stores[] = {
        store("Convert_AudioMapChannelMapping_Change", audioRecord, &AudioObject::ChannelMapping),
        store("Convert_AudioSampleRate_Change", audioRecord, &AudioObject::sampelrate),
        store("Convert_AudioBitrate_Change", audioRecord, &AudioObject::bitrate),
        store("Convert_AudioChannels_Change", audioRecord, &AudioObject::channels),
        store("Convert_AudioLanguage_Change", audioRecord, &AudioObject::language),
        store("Convert_AudioSaveSeperate_Action", audioRecord, &AudioObject::EncodeAudioSaveSeperate),
        store("Convert_Audioitoffset_TextChange", audioRecord, &AudioObject::AudioItOffset),
        store("Convert_AudioSync_Change", selectedItem, &batchObject::EncodeAudioSyncType),
        store("Convert_AudioNormalisation_Action", selectedItem, &batchObject::EncodeAudioNormalisation),
        store("Convert_AudioNormalisationTreshold_Change", selectedItem,
              &batchObject::EncodeAudioNormalisationTreshold),
        store("Convert_AudioSplitChannels_Action", selectedItem, &batchObject::EncodeAudioSplitChannels),
    };
    addStores(registry, stores);
    registry.add(QStringLiteral("Convert_AudioCodec_Change"), codecChange);
    registry.add(QStringLiteral("Convert_AudioStream_Change"), streamChange);
    registry.add(QStringLiteral("PushButton4_Action"), addExternalFile);
    registry.add(QStringLiteral("PushButton7_Action"), removeExternalFile);
}

} // namespace SettingsHandlers
