#pragma once
#include "TestItems.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "presets/KeyLineText.h"
#include "presets/Presets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// Each test gets its own data folder (so its own user preset folder), an empty
// batch list and a message hook that records instead of showing a box.
class PresetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataHome.isValid());
        oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::isSaving = false;
        Properties::CurrentEncodeContainer = QStringLiteral("old container");
        Properties::CurrentEncodepreset = QStringLiteral("old preset");
        Properties::CurrentEncodepresetName = QStringLiteral("old name");
        Properties::currentEncodeLoadMethode = 7;
        previousHook = Functions::setPresetMessageHook([this](const QString &m) { messages << m; });
    }

    void TearDown() override
    {
        Functions::setPresetMessageHook(previousHook);
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::isSaving = false;
        if (oldDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldDataHome);
    }

    // An item as the add-files routine makes it: general and advanced records, a
    // source with one audio stream. Appended and selected.
    std::shared_ptr<batchObject> addItem(bool withAudio = true)
    {
        auto item = TestItems::listItem();
        if (withAudio)
            item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac, 48000 Hz, stereo\n");
        return TestItems::append(item, true);
    }

    QString userFolder() const { return dataHome.path() + QStringLiteral("/Morvane6"); }

    // Writes a user preset file as given (text already in its line form).
    void writeUserPreset(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(userFolder());
        QFile f(userFolder() + u'/' + name + QStringLiteral(".prf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readUserPreset(const QString &fileName) const
    {
        QFile f(userFolder() + u'/' + fileName);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dataHome;
    QByteArray oldDataHome;
    QStringList messages;
    Functions::PresetMessageHook previousHook;
};

// A preset text from readable lines: "\n" becomes the file's CR.
inline QString presetText(const QString &body)
{
    QString t = KeyLineText::header(true) + body + KeyLineText::closing();
    t.replace(u'\n', u'\r');
    return t;
}
