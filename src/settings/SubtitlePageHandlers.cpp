#include "command/EncodeFunctions.h"
#include "platform/SpecialFolders.h"
#include "settings/PageDialogs.h"
#include "settings/PageRecords.h"
#include "settings/SettingsHandlers.h"
#include "settings/WindowSettings.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QRadioButton>

// The Subtitle (Soft) page: one soft entry of the item, stored at once.
namespace SettingsHandlers {

using namespace Pages;

QString chooseOpenFile(QWidget *parent, const QString &title, const QString &filter)
{
    if (openFileQuestion)
        return openFileQuestion(title, filter);
    return QFileDialog::getOpenFileName(parent, title, SpecialFolders::documents(), filter);
}

QColor chooseColour(QWidget *parent, const QString &prompt, const QColor &initial)
{
    if (colourQuestion)
        return colourQuestion(prompt, initial);
    return QColorDialog::getColor(initial, parent, prompt);
}

namespace {

SubtitleObject *subtitleRecord()
{
    return selectedAt(&batchObject::EncodeSubtitleObjects, Properties::selectedSubtitleStream);
}

// Selecting a radio button by code raises its handler, also when it was
// selected already (Qt raises nothing then, and the pair must still be stored).
void selectRadio(WindowSettings &w, const char *name)
{
    auto *radio = w.control<QRadioButton>(QString::fromLatin1(name));
    if (radio->isChecked()) {
        EventArgs args;
        w.raiseEvent(radio, QStringLiteral("Action"), args);
    } else {
        radio->setChecked(true);
    }
}

// The pair of a radio button: stored only while it is the one selected.
Handler radioPair(bool external)
{
    return [external](WindowSettings &, QWidget *c, EventArgs &) {
        SubtitleObject *s = subtitleRecord();
        if (Properties::dontChange || !s || !qobject_cast<QRadioButton *>(c)->isChecked())
            return false;
        s->SoftUseExternalFile = external;
        s->SoftCopyEmbededSubtitleStream = !external;
        return false;
    };
}

// A caption label acts for its radio button: a release selects it.
void addRadioCaption(Registry &registry, const char *label, const char *radio)
{
    registry.add(QString::fromLatin1(label) + QStringLiteral("_MouseDown"), [](WindowSettings &, QWidget *, EventArgs &) {
        return true;
    });
    registry.add(QString::fromLatin1(label) + QStringLiteral("_MouseUp"), [radio](WindowSettings &w, QWidget *, EventArgs &) {
        selectRadio(w, radio);
        return false;
    });
}

bool chooseSoftFile(WindowSettings &w, QWidget *, EventArgs &)
{
    const QString path = chooseOpenFile(&w, QStringLiteral("Select an .ass, .srt, sub or .mks file."),
                                        QStringLiteral("image/ass (*.ass *.srt *.mks *.sub)"));
    batchObject *item = selectedItem();
    SubtitleObject *s = subtitleRecord();
    if (path.isEmpty() || !item || !s)
        return false;
    if (item->EncodeContainer.contains(QLatin1String("VOB"), Qt::CaseInsensitive)
        && !path.right(4).endsWith(QLatin1String(".sub"), Qt::CaseInsensitive)) {
        EncodeFunctions::showAlert(
            QStringLiteral("FFmpeg (and Morvane) does not support adding text based soft subtitles for VOB "
                           "containers.\n\nPlease use hardburn subtitles instead."));
        return false;
    }
    s->ExternalSoftSubtitleFile = makeFileRef(path);
    w.control<QLineEdit>(QStringLiteral("Convert_SubtitleExternalFile"))->setText(s->ExternalSoftSubtitleFile->shellPath());
    selectRadio(w, "Convert_SubtitleAddExternalSubtitleFile");
    return false;
}

} // namespace

void installSubtitlePageHandlers(Registry &registry)
{
    static const Store stores[] = {
        store("Convert_SubtitleLanguage_Change", subtitleRecord, &SubtitleObject::StreamLangauge),
        store("Convert_SubtitleFixDuration_Action", subtitleRecord, &SubtitleObject::FixDuration),
        store("Convert_SubtitleExternalCharsetEncoding_Change", subtitleRecord,
              &SubtitleObject::ExternalSubtitleCharEncoding),
    };
    addStores(registry, stores);
    registry.add(QStringLiteral("Convert_SubtitleStreams_Change"), [](WindowSettings &w, QWidget *c, EventArgs &) {
        if (Properties::dontChange)
            return false;
        if (SubtitleObject *s = subtitleRecord())
            s->StreamCopy = qobject_cast<QComboBox *>(c)->currentIndex();
        selectRadio(w, "Convert_SubtitleCopyEmbendedSubtitleFile");
        return false;
    });
    registry.add(QStringLiteral("Convert_SubtitleCopyEmbendedSubtitleFile_Action"), radioPair(false));
    registry.add(QStringLiteral("Convert_SubtitleAddExternalSubtitleFile_Action"), radioPair(true));
    registry.add(QStringLiteral("PushButton1_Action"), chooseSoftFile);
    addRadioCaption(registry, "Label100", "Convert_SubtitleCopyEmbendedSubtitleFile");
    addRadioCaption(registry, "Label101", "Convert_SubtitleAddExternalSubtitleFile");
}

} // namespace SettingsHandlers
