#include "PageFixture.h"

#include "app/SliderHUD.h"
#include "command/EncodeFunctions.h"
#include "settings/PageDialogs.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct SoftPage : PageTest::Fixture {
    QString chosen;
    QStringList alerts;
    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        auto s = std::make_shared<SubtitleObject>();
        s->Type = QStringLiteral("Soft");
        item->EncodeSubtitleObjects << std::make_shared<SubtitleObject>() << s;
        Properties::selectedSubtitleStream = 1;
        PageTest::setRows(c("Convert_SubtitleStreams"), {"None", "Stream #0:2: Subtitle: subrip"});
        SettingsHandlers::openFileQuestion = [this](const QString &, const QString &) { return chosen; };
        EncodeFunctions::alertHook = [this](const QString &t) { alerts << t; };
    }
    void TearDown() override
    {
        SettingsHandlers::openFileQuestion = nullptr;
        EncodeFunctions::alertHook = nullptr;
        Properties::selectedSubtitleStream = 0;
        PageTest::Fixture::TearDown();
    }
    SubtitleObject &entry() { return *item->EncodeSubtitleObjects.at(1); }
    QRadioButton *radio(const char *name) { return c<QRadioButton>(name); }
    void release(const char *label)
    {
        SettingsHandlers::EventArgs args;
        w->raiseEvent(w->find(QString::fromLatin1(label)), QStringLiteral("MouseUp"), args);
    }
};

} // namespace

TEST_F(SoftPage, StreamRowNoneMakesACopyEntry)
{
    ASSERT_TRUE(radio("Convert_SubtitleAddExternalSubtitleFile")->isChecked());
    entry().SoftUseExternalFile = true;
    entry().StreamCopy = 1;
    c("Convert_SubtitleStreams")->setCurrentIndex(0);
    EXPECT_EQ(entry().StreamCopy, 0);
    EXPECT_TRUE(entry().SoftCopyEmbededSubtitleStream);
    EXPECT_FALSE(entry().SoftUseExternalFile);
    // Also when the copy button was selected already.
    entry().SoftCopyEmbededSubtitleStream = false;
    c("Convert_SubtitleStreams")->setCurrentIndex(1);
    c("Convert_SubtitleStreams")->setCurrentIndex(0);
    EXPECT_TRUE(entry().SoftCopyEmbededSubtitleStream);
    EXPECT_TRUE(item->EncodeSubtitleObjects.at(0)->StreamLangauge.isEmpty());  // only the selected entry
}

TEST_F(SoftPage, ExternalFileAndTheVobRule)
{
    radio("Convert_SubtitleCopyEmbendedSubtitleFile")->setChecked(true);
    entry().StreamCopy = 1;
    chosen = QStringLiteral("/tmp/a b.srt");
    w->control<QPushButton>(QStringLiteral("PushButton1"))->click();
    ASSERT_TRUE(entry().ExternalSoftSubtitleFile);
    EXPECT_EQ(c<QLineEdit>("Convert_SubtitleExternalFile")->text(), "/tmp/a\\ b.srt");
    EXPECT_TRUE(entry().SoftUseExternalFile);
    EXPECT_FALSE(entry().SoftCopyEmbededSubtitleStream);
    EXPECT_EQ(entry().StreamCopy, 1);

    item->EncodeContainer = QStringLiteral("vob");
    entry() = SubtitleObject();
    w->control<QPushButton>(QStringLiteral("PushButton1"))->click();
    EXPECT_FALSE(entry().ExternalSoftSubtitleFile);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains("hardburn"));
    chosen = QStringLiteral("/tmp/x.SUB");
    w->control<QPushButton>(QStringLiteral("PushButton1"))->click();
    EXPECT_TRUE(entry().ExternalSoftSubtitleFile);

    chosen.clear();  // cancelled
    entry() = SubtitleObject();
    w->control<QPushButton>(QStringLiteral("PushButton1"))->click();
    EXPECT_FALSE(entry().ExternalSoftSubtitleFile);
}

TEST_F(SoftPage, CaptionsSelectTheirRadioAndGuardStoresNothing)
{
    release("Label100");
    EXPECT_TRUE(radio("Convert_SubtitleCopyEmbendedSubtitleFile")->isChecked());
    EXPECT_TRUE(entry().SoftCopyEmbededSubtitleStream);
    release("Label100");  // never leaves both unselected
    EXPECT_TRUE(radio("Convert_SubtitleCopyEmbendedSubtitleFile")->isChecked());
    release("Label101");
    EXPECT_TRUE(entry().SoftUseExternalFile);
    EXPECT_FALSE(radio("Convert_SubtitleCopyEmbendedSubtitleFile")->isChecked());

    Properties::dontChange = true;
    release("Label100");
    c("Convert_SubtitleLanguage")->setCurrentIndex(3);
    Properties::dontChange = false;
    EXPECT_TRUE(entry().SoftUseExternalFile);
    EXPECT_TRUE(entry().StreamLangauge.isEmpty());
    c<QAbstractButton>("Convert_SubtitleFixDuration")->click();
    EXPECT_TRUE(entry().FixDuration);
}

namespace {

struct HardPage : SoftPage {
    QColor picked;
    void SetUp() override
    {
        SoftPage::SetUp();
        entry().Type = QStringLiteral("Hard");
        PageTest::setRows(c("Convert_HardburningSubtitleStream"), {"Stream #0:2: Subtitle: subrip", "Stream #0:3: Subtitle: ass"});
        SettingsHandlers::colourQuestion = [this](const QString &, const QColor &) { return picked; };
    }
    void TearDown() override
    {
        SettingsHandlers::colourQuestion = nullptr;
        SoftPage::TearDown();
    }
    void raise(const char *control, const char *event)
    {
        SettingsHandlers::EventArgs args;
        w->raiseEvent(w->find(QString::fromLatin1(control)), QString::fromLatin1(event), args);
    }
};

} // namespace

TEST_F(HardPage, StreamFileColoursFontsAndTransparency)
{
    chosen = QStringLiteral("/tmp/burn.ass");
    w->control<QPushButton>(QStringLiteral("PushButton2"))->click();
    ASSERT_TRUE(entry().ExternalHardburningSubtitleFile);
    EXPECT_TRUE(entry().HardburningUseExternalFile);
    EXPECT_FALSE(entry().HardburningUseEmbededStream);
    c("Convert_HardburningSubtitleStream")->setCurrentIndex(1);
    EXPECT_EQ(entry().StreamHardBurnStreamID, 1);
    EXPECT_TRUE(entry().HardburningUseEmbededStream);
    EXPECT_FALSE(entry().HardburningUseExternalFile);
    EXPECT_TRUE(entry().ExternalHardburningSubtitleFile);
    EXPECT_FALSE(entry().SoftUseExternalFile);  // the soft pair is not touched

    picked = QColor(0x12, 0x34, 0x56);
    raise("Convert_HardburningFontColor", "MouseUp");
    EXPECT_EQ(entry().HardburnForceColor, 0x123456);
    picked = QColor();  // cancelled: the well's colour is stored again
    entry().HardburnForceColor = 0;
    raise("Convert_HardburningFontColor", "MouseUp");
    EXPECT_EQ(entry().HardburnForceColor, 0x123456);

    for (const int v : {0, 255}) {
        c<SliderHUDBase>("Convert_HardburningTransparency")->setValue(v);
        EXPECT_EQ(entry().HardburnForceTransparency, v);
    }

    // Font rows: family names, sorted, once each; the stored font stays selected.
    entry().HardburnForceFont = QStringLiteral("DejaVu Sans");
    raise("Convert_HardburningFont", "MouseDown");
    QStringList rows;
    for (int i = 0; i < c("Convert_HardburningFont")->count(); ++i)
        rows << c("Convert_HardburningFont")->itemText(i);
    QStringList sorted = rows;
    sorted.sort();
    sorted.removeDuplicates();
    EXPECT_EQ(rows, sorted);
    EXPECT_EQ(entry().HardburnForceFont, "DejaVu Sans");
    if (rows.contains("DejaVu Sans")) {
        EXPECT_EQ(c("Convert_HardburningFont")->currentText(), "DejaVu Sans");
    }
}
