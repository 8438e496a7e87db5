#include "authoring/ContainerControlIMT.h"
#include "authoring/PaneControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(ImtPane, ControlsAsDesigned)
{
    ContainerControlIMT pane;
    EXPECT_TRUE(pane.InputFileForITM.isEmpty());
    const struct
    {
        const char *name;
        QRect at;
        int rows;          // combo boxes: rows, then the chosen text
        const char *shown;
    } combos[] = {{"ImageSourceLength", {402, 250, 130, 20}, 11, "Disabled"},
                  {"ImageSourceFPS", {402, 157, 130, 20}, 30, "25"},
                  {"ImageSourceCounterFormat", {402, 58, 130, 20}, 20, "%01d"},
                  {"ImageSourceFrameDuration", {402, 188, 130, 20}, 7, "Disabled"}};
    for (const auto &c : combos) {
        auto *box = pane.control<QComboBox>(c.name);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(QRect(box->mapTo(&pane, QPoint(0, 0)), box->size()), c.at) << c.name;
        EXPECT_EQ(box->count(), c.rows) << c.name;
        EXPECT_EQ(box->currentText(), QLatin1String(c.shown)) << c.name;
        EXPECT_TRUE(box->isEditable()) << c.name;
    }
    EXPECT_EQ(pane.control<QComboBox>("ImageSourceCounterFormat")->itemText(19), QStringLiteral("%20d"));
    EXPECT_EQ(pane.control<QComboBox>("ImageSourceLength")->itemText(10), QStringLiteral("60 seconds"));
    EXPECT_EQ(pane.control<QPushButton>("imageStartButton1")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(pane.control<QPushButton>("imageStartButton")->text(), QStringLiteral("Start"));
    EXPECT_TRUE(pane.control<QPushButton>("imageStartButton")->isDefault());
    EXPECT_FALSE(pane.control<QCheckBox>("ImageSourceLoop")->isChecked());
    EXPECT_EQ(pane.control<QLabel>("Label6")->text(), QStringLiteral("Frames Per Second"));
    EXPECT_TRUE(pane.control<QLabel>("Label6")->alignment() & Qt::AlignRight);
    auto *bar = pane.control<QProgressBar>("ITMProgressBar");
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->parentWidget(), &pane);  // on the pane, not in the group box
    EXPECT_EQ(bar->geometry(), QRect(113, 323, 482, 20));

    // The job monitor finds the pane's own controls by name.
    pane.control<QLineEdit>("ImageSourceEnd")->setText(QStringLiteral("250"));
    EXPECT_EQ(PaneControls::imageSourceEnd(&pane), QStringLiteral("250"));
    PaneControls::showImagesProgress(&pane, 250, 100);
    EXPECT_EQ(bar->value(), 100);
}
