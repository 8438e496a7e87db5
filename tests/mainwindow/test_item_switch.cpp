// The settings window under every way the selection changes: it shows the new
// item, its next edit lands there only, and chapter edits are kept.
#include "RecordDiff.h"
#include "TestMedia.h"
#include "window_fixture.h"

#include "app/ListBoxNSScroll.h"
#include "app/SliderHUD.h"
#include "codecs/Dispatch.h"
#include "command/ChapterFile.h"
#include "command/EncodeFunctions.h"
#include "command/FilterCatalogue.h"
#include "intake/AddFiles.h"
#include "intake/MediaProbe.h"
#include "model/AdvancedDefaults.h"
#include "model/FieldTable.h"
#include "settings/FilterDialogs.h"
#include "settings/PageLoaders.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsPages.h"
#include "settings/ValueBindings.h"
#include "settings/WindowItem.h"
#include "settings/WindowSettings.h"
#include "services/ListDisplay.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

WindowSettings &settings() { return *WindowSettings::instance(); }

template <class T = QWidget> T *control(const QString &name) { return settings().control<T>(name); }


template <class R> QList<std::shared_ptr<R>> copies(const QList<std::shared_ptr<R>> &records)
{
    QList<std::shared_ptr<R>> out;
    for (const auto &r : records)
        out << std::make_shared<R>(*r);
    return out;
}

// "what index: fields" for each record that differs from its copy; a record
// added or removed counts too.
template <class R>
void changes(const QList<std::shared_ptr<R>> &before, const QList<std::shared_ptr<R>> &now, const char *what,
             QStringList &out)
{
    if (before.size() != now.size()) {
        out << QStringLiteral("%1: %2 records, were %3").arg(what).arg(now.size()).arg(before.size());
        return;
    }
    for (qsizetype i = 0; i < now.size(); ++i)
        if (const QStringList fields = changedFields(*before[i], *now[i]); !fields.isEmpty())
            out << QStringLiteral("%1 %2: %3").arg(what).arg(i).arg(fields.join(' '));
}

// Every record of an item, copied, to compare with later.
struct Snapshot {
    QList<std::shared_ptr<GeneralObject>> general;
    QList<std::shared_ptr<AdvancedObject>> advanced;
    QList<std::shared_ptr<VideoObject>> video;
    QList<std::shared_ptr<AudioObject>> audio;
    QList<std::shared_ptr<SubtitleObject>> subtitles;
    QList<std::shared_ptr<MetadataObject>> metadata;
    QList<std::shared_ptr<ChaptersObject>> chapters;
    QList<std::shared_ptr<FilterObject>> filters;
    explicit Snapshot(const batchObject &b)
        : general(copies(b.EncodeGeneralObject)), advanced(copies(b.EncodeAdvancedObject)),
          video(copies(b.EncodeVideoStreamsObjects)), audio(copies(b.EncodeAudioStreamsObjects)),
          subtitles(copies(b.EncodeSubtitleObjects)), metadata(copies(b.EncodeMetadataObjects)),
          chapters(copies(b.EncodeChaptersObjects)), filters(copies(b.EncodeFilterObjects))
    {
    }
    QStringList changesIn(const batchObject &b) const
    {
        QStringList out;
        changes(general, b.EncodeGeneralObject, "general", out);
        changes(advanced, b.EncodeAdvancedObject, "advanced", out);
        changes(video, b.EncodeVideoStreamsObjects, "video", out);
        changes(audio, b.EncodeAudioStreamsObjects, "audio", out);
        changes(subtitles, b.EncodeSubtitleObjects, "subtitles", out);
        changes(metadata, b.EncodeMetadataObjects, "metadata", out);
        changes(chapters, b.EncodeChaptersObjects, "chapters", out);
        changes(filters, b.EncodeFilterObjects, "filters", out);
        return out;
    }
};

// The bound controls whose shown value differs from the record, as
// "control shown/stored", read through the value-binding rows.
template <class R> QStringList unlike(std::span<const char *const> controls, const R &record, int onlyPage = -1)
{
    QStringList out;
    for (const char *name : controls) {
        const QString n = QString::fromLatin1(name);
        const ValueBindings::Binding *row = ValueBindings::find(n);
        if (!row)
            continue;  // a file name display: no store, nothing to compare
        if (onlyPage >= 0 && settings().layoutRow(n)->page != onlyPage)
            continue;
        const FieldDef<R> *field = findField<R>(QString::fromLatin1(row->field));
        const QVariant shown = ValueBindings::read(*row, control(n));
        const QVariant stored = fieldValue(record, *field);
        // An empty row text is the popup's first row ("Disable", "Default"):
        // the command reads both as unset.
        const bool emptyAsFirst = row->conversion == ValueBindings::Conversion::RowText
                                  && stored.toString().isEmpty()
                                  && qobject_cast<QComboBox *>(control(n))->currentIndex() == 0;
        const bool same = emptyAsFirst || stored.typeId() == QMetaType::Double
                              ? qAbs(shown.toDouble() - stored.toDouble()) < 1e-9
                              : shown.toString() == stored.toString();
        if (!same)
            out << n + u' ' + shown.toString() + u'/' + stored.toString();
    }
    return out;
}

// The main pages' controls whose shown value differs from what their loader
// gives them for the item, as "control shown/stored".
QStringList unlikeMain(const std::shared_ptr<batchObject> &item)
{
    QStringList out;
    for (const Functions::LoadedValue &v : Functions::mainPageValues(Properties::batchList.indexOf(item))) {
        QWidget *c = control(v.control);
        QVariant shown;
        if (v.value.typeId() == QMetaType::Bool) {
            shown = qobject_cast<QAbstractButton *>(c)->isChecked();
        } else if (v.value.typeId() == QMetaType::LongLong) {
            if (auto *popup = qobject_cast<QComboBox *>(c))
                shown = qint64(popup->currentIndex());
            else if (auto *slider = qobject_cast<SliderHUDBase *>(c))
                shown = slider->value();
            else if (auto *well = qobject_cast<RectangleControl *>(c))
                shown = qint64(well->FillColor.rgb() & 0xFFFFFF);
        } else if (auto *field = qobject_cast<QLineEdit *>(c)) {
            shown = field->text();
        } else if (auto *popup = qobject_cast<QComboBox *>(c)) {
            shown = popup->currentText();
        }
        auto *popup = qobject_cast<QComboBox *>(c);
        // An empty text shows as the popup's first row, which the command
        // reads as unset too ("Default", "Auto", the font "Arial"); a popup
        // without rows (a source without such streams) can show no row.
        if (popup && !popup->isEditable() && v.value.typeId() == QMetaType::QString && v.value.toString().isEmpty()
            && popup->currentIndex() == 0)
            continue;
        if (popup && popup->count() == 0)
            continue;
        if (shown.toString() != v.value.toString())
            out << v.control + u' ' + shown.toString() + u'/' + v.value.toString();
    }
    return out;
}

// How the selection moves from the shown item (row 0) to the other (row 1).
enum class Way { RowClick, Keyboard, ContainerChoice, UserPreset, RemoveShown };

struct ItemSwitch : WindowTest {
    QTemporaryDir dir;
    std::shared_ptr<batchObject> a, b;
    QStringList alerts;

    void SetUp() override
    {
        WindowTest::SetUp();
        Neighbours::setWindow = setCodecWindows::setWindow;
        Neighbours::populateSettingsListbox = [] { return Functions::populateSettingsListbox(); };
        Neighbours::settingsWindowVisible = [] { return WindowSettings::exists() && settings().isVisible(); };
        Neighbours::hideSettingsWindow = [] { settings().hide(); };
        Neighbours::closeSettingsWindow = [] { settings().close(); };
        FilterDialogs::hooks().fontNames = [] { return QStringList{"DejaVuMathTeXGyre", "DejaVu Sans", "Liberation Serif"}; };
        EncodeFunctions::alertHook = [this](const QString &t) { alerts << t; };
        Properties::FFmpegPath = makeFileRef(TestMedia::ffmpeg());
    }
    void TearDown() override
    {
        settings().hide();
        EncodeFunctions::alertHook = nullptr;
        WindowTest::TearDown();
    }

    // A made clip read by the real probe, given settings on every page.
    std::shared_ptr<batchObject> probed(const QString &name, bool second)
    {
        const QString path = dir.filePath(name);
        if (!QFile::exists(path) && !TestMedia::makeClip(path, second ? 2.0 : 1.0))
            return nullptr;
        const FileRef file = makeFileRef(path);
        auto item = Intake::makeProbedItem(file, MediaProbe::readProbeReport(Functions::getFFmpegdata(file), path));
        item->EncodeContainer = QStringLiteral("MP4");
        item->EncodeFileExtension = QStringLiteral(".mp4");
        item->destinationPath = makeFileRef(dir.path());
        TestItems::addH264Aac(*item, second ? 30 : 20);
        item->EncodeVideoStreamsObjects[0]->CBRMode = !second;
        item->EncodeAudioStreamsObjects[0]->AudioItOffset = second ? "20" : "10";
        item->EncodeGeneralObject[0]->EncodeOption_CustomEncodeoptions = second ? "-b 2" : "-a 1";
        auto sub = std::make_shared<SubtitleObject>();
        sub->FixDuration = !second;
        item->EncodeSubtitleObjects << sub;
        auto meta = std::make_shared<MetadataObject>();
        meta->Title = second ? "Beta" : "Alpha";
        item->EncodeMetadataObjects << meta;
        auto chapters = std::make_shared<ChaptersObject>();
        chapters->ChaptersNotCopyChapters = !second;
        item->EncodeChaptersObjects << chapters;
        AdvancedObject &adv = *item->EncodeAdvancedObject[0];
        AdvancedDefaults::apply(adv);
        adv.EncodeOption_DCTalgorithm = second ? 0 : 3;
        adv.EncodeOption_MERange = second ? 0 : 16;
        adv.EncodeOption_QConstant = second ? 4 : 0;
        // One page per codec family differs from the defaults the first keeps.
        if (second)
            for (const auto &[field, value] : {std::pair<const char *, QVariant>{"EncodeOption_264Preset", 2},
                                               {"EncodeOption_264AQStrength", 150},
                                               {"EncodeOption_265Preset", 3},
                                               {"EncodeOption_ProresProfile", 2},
                                               {"EncodeOption_VP8Quality", 2},
                                               {"EncodeOption_MpegTSm2tsMode", true},
                                               {"EncodeOption_GIFLoops", "3"}})
                setFieldValue(adv, *findField<AdvancedObject>(QString::fromLatin1(field)), value);
        const QStringList kinds = second ? QStringList{"Draw Text", "Rotate", "Scale"}
                                         : QStringList{"Scale", "Draw Text", "Rotate"};
        for (const QString &kind : kinds) {
            auto f = std::make_shared<FilterObject>();
            f->filterType = kind;
            FilterCatalogue::applyStartingValues(*FilterCatalogue::find(kind), *item, *f);
            item->EncodeFilterObjects << f;
        }
        FilterObject &text = *item->EncodeFilterObjects[second ? 0 : 1];
        text.DrawTextText = second ? "second" : "first";
        text.DrawTextFont = second ? "Arial" : "DejaVu Sans";  // Arial is not installed here
        FilterObject &scale = *item->EncodeFilterObjects[second ? 2 : 0];
        scale.ScaleWidth = second ? 320 : 640;
        Properties::batchList << item;
        return item;
    }

    bool makeItems()
    {
        a = probed("first.mp4", false);
        b = probed("second.mp4", true);
        w->populateBatchListbox();
        return a && b;
    }

    // The window loaded on row 0 by a click, shown on `page`.
    void showFirst(int page)
    {
        w->BatchListBox_CellClick(0, 0, 10, 10);
        settings().PagePanel1()->setCurrentIndex(page);
        settings().show();
    }

    void move(Way way)
    {
        switch (way) {
        case Way::RowClick:
            w->BatchListBox_CellClick(1, 0, 10, 10);
            break;
        case Way::Keyboard:
            select({1});
            w->BatchListBox_KeyDown(QString(QChar(31)));
            w->BatchListBox_KeyUp(QString(QChar(31)));
            break;
        case Way::ContainerChoice:  // as the codec menu's container entries
            Properties::selectedBatch = 1;
            Neighbours::setWindow(QStringLiteral("MP4"), 0);
            break;
        case Way::UserPreset:  // as the codec menu after reading a user preset
            Properties::selectedBatch = 1;
            Neighbours::setWindow(b->EncodeContainer, 1);
            break;
        case Way::RemoveShown:
            select({0});
            w->BatchListBox_KeyUp(QString(QChar(127)));
            break;
        }
    }
};

struct Switching : ItemSwitch, ::testing::WithParamInterface<Way> {};

// One edit per page, on the item now shown.
struct Edit {
    int page;
    const char *control;
    std::function<void(QWidget *)> act;
};

} // namespace

TEST_P(Switching, ShowsTheNewItemAndEditsOnlyIt)
{
    // The page open when the selection moves: each main page, an Advanced
    // page, and the first item's first filter's page (Scale).
    const Edit edits[] = {
        {1, "VideoUserencodeOptions", [](QWidget *c) { qobject_cast<QLineEdit *>(c)->setText("-edited"); }},
        {2, "Convert_AdvancedDCTalgorithm", [](QWidget *c) { qobject_cast<QComboBox *>(c)->setCurrentIndex(2); }},
        {3, "Convert_VideoForceCBR", [](QWidget *c) { qobject_cast<QAbstractButton *>(c)->click(); }},
        {4, "Convert_Audioitoffset", [](QWidget *c) { qobject_cast<QLineEdit *>(c)->setText("77"); }},
        {5, "Convert_NotCopyChapters", [](QWidget *c) { qobject_cast<QAbstractButton *>(c)->click(); }},
        {6, "Convert_SubtitleFixDuration", [](QWidget *c) { qobject_cast<QAbstractButton *>(c)->click(); }},
        {38, "Convert_MetadataTitle", [](QWidget *c) { qobject_cast<QLineEdit *>(c)->setText("Edited"); }},
        {16, "Convert_FilterDrawTextText", [](QWidget *c) { qobject_cast<QLineEdit *>(c)->setText("edited"); }},
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.control);
        resetState();
        ASSERT_TRUE(makeItems()) << "ffmpeg could not make or read the clips";
        showFirst(edit.page);
        ASSERT_EQ(WindowItem::current(), a);
        const Snapshot firstBefore(*a);

        move(GetParam());
        ASSERT_EQ(WindowItem::current(), b);
        EXPECT_TRUE(unlike(Functions::advancedLoadRows(), *b->EncodeAdvancedObject[0]).isEmpty())
            << unlike(Functions::advancedLoadRows(), *b->EncodeAdvancedObject[0]).join(", ").toStdString();
        EXPECT_EQ(Properties::selectedFilterStream, 0);
        EXPECT_TRUE(unlike(Functions::filterLoadRows(), *b->EncodeFilterObjects[0], 33).isEmpty())
            << unlike(Functions::filterLoadRows(), *b->EncodeFilterObjects[0], 33).join(", ").toStdString();
        EXPECT_TRUE(unlikeMain(b).isEmpty()) << unlikeMain(b).join(", ").toStdString();
        // The stored font the system lacks: its own row, chosen; the record keeps it.
        auto *font = control<QComboBox>("Convert_FilterDrawTextFont");
        EXPECT_EQ(font->currentText(), "Arial (not installed)");
        EXPECT_EQ(b->EncodeFilterObjects[0]->DrawTextFont, "Arial");
        EXPECT_EQ(control<SliderHUDBase>("VideoMERange")->SliderName(), "OFF");
        EXPECT_EQ(control<SliderHUDBase>("Convert_AdvancedQConstant")->SliderName(), "");

        const Snapshot secondBefore(*b);
        edit.act(control(QString::fromLatin1(edit.control)));
        EXPECT_TRUE(firstBefore.changesIn(*a).isEmpty()) << firstBefore.changesIn(*a).join(", ").toStdString();
        EXPECT_FALSE(secondBefore.changesIn(*b).isEmpty()) << "the edit reached no record of the item shown";
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join('|').toStdString();
    }
}

std::string wayName(const ::testing::TestParamInfo<Way> &info)
{
    static const char *const names[] = {"RowClick", "Keyboard", "ContainerChoice", "UserPreset", "RemoveShown"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, Switching,
                         ::testing::Values(Way::RowClick, Way::Keyboard, Way::ContainerChoice, Way::UserPreset,
                                           Way::RemoveShown),
                         wayName);

namespace {

QString chapterFile(const batchObject &item) { return EncodeFunctions::chapterMetadataFile(item)->nativePath(); }

int chaptersIn(const batchObject &item) { return int(ChapterFile::read(chapterFile(item)).size()); }

ListBoxNSScroll *chapterList() { return control<ListBoxNSScroll>("Convert_ChapterListbox"); }

void addChapter() { control<QAbstractButton>("BevelButton1")->click(); }

} // namespace

TEST_F(ItemSwitch, ChapterEditsReachTheirOwnItemOrNothing)
{
    ASSERT_TRUE(makeItems()) << "ffmpeg could not make or read the clips";
    QFile::remove(chapterFile(*a));
    QFile::remove(chapterFile(*b));

    // An edit, then a click on the empty part of the list.
    showFirst(5);
    addChapter();
    const int y = 2 * 150 + 20;
    ASSERT_EQ(w->BatchListBox->RowFromXY(100, y), -1);
    w->BatchListBox_MouseDown(100, y);
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_FALSE(settings().isVisible());
    EXPECT_EQ(chaptersIn(*a), 1);

    // An edit, then another row.
    showFirst(5);
    ASSERT_EQ(chapterList()->topLevelItemCount(), 1);
    addChapter();
    w->BatchListBox_CellClick(1, 0, 10, 10);
    EXPECT_EQ(chaptersIn(*a), 2);
    EXPECT_FALSE(QFile::exists(chapterFile(*b)));
    EXPECT_EQ(chapterList()->topLevelItemCount(), 0) << "the second item's own list";

    // An edit, then the item is removed: nothing written, nothing said.
    QFile::remove(chapterFile(*a));
    showFirst(5);
    addChapter();
    const std::shared_ptr<batchObject> removed = a;
    select({0});
    w->BatchListBox_KeyUp(QString(QChar(127)));
    ASSERT_EQ(Properties::batchList.size(), 1);
    EXPECT_FALSE(QFile::exists(chapterFile(*removed)));
    EXPECT_FALSE(QFile::exists(chapterFile(*b)));
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('|').toStdString();

    // A file that cannot be written: said, and the window keeps its item and rows.
    Properties::batchList.prepend(removed);
    w->populateBatchListbox();
    showFirst(5);
    addChapter();
    QDir().mkpath(chapterFile(*a));
    w->BatchListBox_CellClick(1, 0, 10, 10);
    QDir().rmdir(chapterFile(*a));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains("_chaptermetadata.txt")) << alerts.first().toStdString();
    EXPECT_EQ(WindowItem::current(), a);
    EXPECT_EQ(chapterList()->topLevelItemCount(), 1);
    EXPECT_TRUE(settings().isVisible());
}

TEST_F(ItemSwitch, MissingFontKeepsItsOwnRowAndZeroSlidersSayOff)
{
    ASSERT_TRUE(makeItems()) << "ffmpeg could not make or read the clips";
    auto *font = control<QComboBox>("Convert_FilterDrawTextFont");
    auto caption = [](const char *name) { return control<SliderHUDBase>(QString::fromLatin1(name))->SliderName(); };
    FilterObject &second = *b->EncodeFilterObjects[0];

    w->BatchListBox_CellClick(1, 0, 10, 10);
    settings().PagePanel1()->setCurrentIndex(33);
    settings().show();
    EXPECT_EQ(font->currentText(), "Arial (not installed)");
    EXPECT_EQ(font->findText("Arial (not installed)"), 0);
    // Another font, then the missing one again: the record names it as stored.
    font->setCurrentIndex(font->findText("DejaVu Sans"));
    EXPECT_EQ(second.DrawTextFont, "DejaVu Sans");
    font->setCurrentIndex(0);
    EXPECT_EQ(second.DrawTextFont, "Arial");
    EXPECT_EQ(caption("VideoMERange"), "OFF");
    EXPECT_EQ(caption("Convert_AdvancedQConstant"), "");

    // The first item's Draw Text filter (its second), as its settings row
    // opens it: an installed font, and the other item's row is gone.
    w->BatchListBox_CellClick(0, 0, 10, 10);
    ASSERT_TRUE(Functions::Load_WindowFilterOptions(0, 1));
    EXPECT_EQ(font->currentText(), "DejaVu Sans");
    EXPECT_EQ(font->findText("Arial (not installed)"), -1);
    EXPECT_EQ(a->EncodeFilterObjects[1]->DrawTextFont, "DejaVu Sans");
    EXPECT_EQ(caption("VideoMERange"), "");
    EXPECT_EQ(caption("Convert_AdvancedQConstant"), "OFF");
    EXPECT_EQ(caption("Convert_AdvancedQDiff"), a->EncodeAdvancedObject[0]->EncodeOption_QDiff == 0 ? "OFF" : "");

    w->BatchListBox_CellClick(1, 0, 10, 10);
    EXPECT_EQ(font->currentText(), "Arial (not installed)");
    EXPECT_EQ(second.DrawTextFont, "Arial");
}

TEST_F(ItemSwitch, QuitKeepsTheChapterEdit)
{
    ASSERT_TRUE(makeItems()) << "ffmpeg could not make or read the clips";
    QFile::remove(chapterFile(*a));
    showFirst(5);
    addChapter();
    // The application's last signal before it ends, as a quit raises it.
    ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    EXPECT_EQ(chaptersIn(*a), 1);
    QFile::remove(chapterFile(*a));
}
