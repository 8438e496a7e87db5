#pragma once
#include "TestItems.h"
#include "command/BuildInputs.h"
#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A batch of real files in a temporary folder; every test starts with an empty
// batch list and the builder's inputs at their defaults.
class BatchFixture : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Properties::batchList.clear();
        EncodeFunctions::PrefOutputFolderSameAsSource = false;
        EncodeFunctions::previewParameters = {};
        EncodeFunctions::mergeParameters = {};
        EncodeFunctions::imagesToMovieParameters = {};
        EncodeFunctions::clearScratchState();
        EncodeFunctions::addLaterText.clear();
    }
    void TearDown() override { Properties::batchList.clear(); }

    QString path(const QString &relative) const { return dir.path() + u'/' + relative; }

    // Makes the folders on the way and an empty file.
    QString touch(const QString &relative) const
    {
        const QString p = path(relative);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        return p;
    }

    // An item with the records every listed item has; its source lies in
    // sourceFolder (relative), its output folder is "out".
    std::shared_ptr<batchObject> addItem(const QString &sourceName, const QString &extension = QStringLiteral(".mp4"),
                                         const QString &sourceFolder = QStringLiteral("src"))
    {
        QDir().mkpath(path(sourceFolder));
        QDir().mkpath(path(QStringLiteral("out")));
        auto item = TestItems::listItem(path(sourceFolder + u'/' + sourceName));
        item->destinationPath = makeFileRef(path(QStringLiteral("out")));
        item->EncodeFileExtension = extension;
        item->EncodeContainer = QStringLiteral("MP4");
        return TestItems::append(item);
    }
};
