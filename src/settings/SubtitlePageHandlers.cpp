#include "app/SliderHUD.h"
#include "command/EncodeFunctions.h"
#include "platform/Fonts.h"
#include "platform/SpecialFolders.h"
#include "settings/SettingsControls.h"
#include "settings/PageDialogs.h"
#include "settings/PageRecords.h"
#include "settings/SettingsHandlers.h"
#include "settings/WindowSettings.h"

#include <QColorDialog>
#include <QDirIterator>
#include <QFileDialog>
#include <QRadioButton>
#include <QRawFont>
#include <QSignalBlocker>

#include <set>

// The Subtitle (Soft) and (Hard) pages: one subtitle entry of the item each,
// stored at once.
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
Handler radioPair(bool SubtitleObject::*external, bool SubtitleObject::*embedded, bool useExternal)
{
    return [=](WindowSettings &, QWidget *c, EventArgs &) {
        SubtitleObject *s = subtitleRecord();
        if (Properties::dontChange || !s || !qobject_cast<QRadioButton *>(c)->isChecked())
            return false;
        s->*embedded = !useExternal;
        s->*external = useExternal;
        return false;
    };
}

// A stream row chosen: stored, then the button of the embedded stream selected.
Handler streamRow(qint64 SubtitleObject::*field, const char *radio)
{
    return [=](WindowSettings &w, QWidget *c, EventArgs &) {
        if (Properties::dontChange)
            return false;
        if (SubtitleObject *s = subtitleRecord())
            s->*field = qobject_cast<QComboBox *>(c)->currentIndex();
        selectRadio(w, radio);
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

bool chooseHardFile(WindowSettings &w, QWidget *, EventArgs &)
{
    const QString path = chooseOpenFile(&w, QStringLiteral("Select an .ass or .srt file."),
                                        QStringLiteral("image/ass (*.ass *.srt)"));
    SubtitleObject *s = subtitleRecord();
    if (path.isEmpty() || !s)
        return false;
    s->ExternalHardburningSubtitleFile = makeFileRef(path);
    w.control<QLineEdit>(QStringLiteral("Convert_HardburningSubtitleExternalFile"))
        ->setText(s->ExternalHardburningSubtitleFile->shellPath());
    selectRadio(w, "Convert_HardburningUseExternalFile");
    return false;
}

// The burn-in filter finds fonts by family, and file names on this system
// often are none ("DejaVuSans-Bold"): one row per family of the TrueType files.
QStringList trueTypeFamilies()
{
    std::set<QString> families;
    for (const QString &folder : Fonts::systemFontFolders()) {
        QDirIterator it(folder, {QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QRawFont font(it.next(), 12);
            if (font.isValid() && !font.familyName().isEmpty())
                families.insert(font.familyName());
        }
    }
    return QStringList(families.begin(), families.end());
}

bool fillFonts(WindowSettings &, QWidget *c, EventArgs &)
{
    auto *popup = qobject_cast<QComboBox *>(c);
    if (popup->count() > 1)
        return false;
    static const QStringList families = trueTypeFamilies();
    const SubtitleObject *s = subtitleRecord();
    const QSignalBlocker quiet(popup);  // a refill is no choice of the user's
    popup->clear();
    popup->addItems(families);
    popup->setCurrentIndex(s ? popup->findText(s->HardburnForceFont, Qt::MatchFixedString) : -1);
    return false;
}

Color24 rgb(const QColor &c) { return (Color24(c.red()) << 16) | (c.green() << 8) | c.blue(); }

Handler colourWell(const char *prompt, Color24 SubtitleObject::*field)
{
    return [=](WindowSettings &w, QWidget *c, EventArgs &) {
        auto *well = qobject_cast<RectangleControl *>(c);
        const QColor picked = chooseColour(&w, QString::fromLatin1(prompt), well->FillColor);
        if (picked.isValid())
            well->FillColor = picked;
        well->update();
        if (SubtitleObject *s = subtitleRecord(); s && !Properties::dontChange)
            s->*field = rgb(well->FillColor);
        return false;
    };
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
    registry.add(QStringLiteral("Convert_SubtitleStreams_Change"),
                 streamRow(&SubtitleObject::StreamCopy, "Convert_SubtitleCopyEmbendedSubtitleFile"));
    const auto softPair = [](bool external) {
        return radioPair(&SubtitleObject::SoftUseExternalFile, &SubtitleObject::SoftCopyEmbededSubtitleStream, external);
    };
    registry.add(QStringLiteral("Convert_SubtitleCopyEmbendedSubtitleFile_Action"), softPair(false));
    registry.add(QStringLiteral("Convert_SubtitleAddExternalSubtitleFile_Action"), softPair(true));
    registry.add(QStringLiteral("PushButton1_Action"), chooseSoftFile);
    addRadioCaption(registry, "Label100", "Convert_SubtitleCopyEmbendedSubtitleFile");
    addRadioCaption(registry, "Label101", "Convert_SubtitleAddExternalSubtitleFile");

    // Subtitle (Hard)
    static const Store hardStores[] = {
        store("Convert_SubtitleCharsetEncoding_Change", subtitleRecord, &SubtitleObject::CharsetEncoding),
        store("Convert_HardburningScaler_Action", subtitleRecord, &SubtitleObject::HardburningScaler),
        store("Convert_HardburningForceStyle_Action", subtitleRecord, &SubtitleObject::HardburnForceStyle),
        store("Convert_HardburningFont_Change", subtitleRecord, &SubtitleObject::HardburnForceFont),
        store("Convert_HardburningFontSize_Change", subtitleRecord, &SubtitleObject::HardburnForceSize),
        store("Convert_HardburningForceBackground_Action", subtitleRecord,
              &SubtitleObject::HardburningForceBackground),
    };
    addStores(registry, hardStores);
    registry.add(QStringLiteral("Convert_HardburningSubtitleStream_Change"),
                 streamRow(&SubtitleObject::StreamHardBurnStreamID, "Convert_HardburningUseEmbedded"));
    const auto hardPair = [](bool external) {
        return radioPair(&SubtitleObject::HardburningUseExternalFile, &SubtitleObject::HardburningUseEmbededStream,
                         external);
    };
    registry.add(QStringLiteral("Convert_HardburningUseExternalFile_Action"), hardPair(true));
    registry.add(QStringLiteral("Convert_HardburningUseEmbedded_Action"), hardPair(false));
    registry.add(QStringLiteral("PushButton2_Action"), chooseHardFile);
    addRadioCaption(registry, "Label102", "Convert_HardburningUseExternalFile");
    addRadioCaption(registry, "Label103", "Convert_HardburningUseEmbedded");
    registry.add(QStringLiteral("Convert_HardburningFont_MouseDown"), fillFonts);
    for (const char *well : {"Convert_HardburningFontColor_MouseDown", "Convert_HardburningOutlineColor_MouseDown"})
        registry.add(QString::fromLatin1(well), [](WindowSettings &, QWidget *, EventArgs &) { return true; });
    registry.add(QStringLiteral("Convert_HardburningFontColor_MouseUp"),
                 colourWell("Choose a Font color", &SubtitleObject::HardburnForceColor));
    registry.add(QStringLiteral("Convert_HardburningOutlineColor_MouseUp"),
                 colourWell("Choose Outline color", &SubtitleObject::HardburnForceOutlineColor));
    registry.add(QStringLiteral("Convert_HardburningTransparency_valueChanged"),
                 [](WindowSettings &, QWidget *c, EventArgs &) {
                     if (SubtitleObject *s = subtitleRecord(); s && !Properties::dontChange)
                         s->HardburnForceTransparency = qobject_cast<SliderHUDBase *>(c)->value();
                     return false;
                 });
}

} // namespace SettingsHandlers
