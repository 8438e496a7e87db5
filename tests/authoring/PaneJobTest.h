#pragma once
#include "authoring/PaneTable.h"
#include "engine/EngineHooks.h"
#include "engine/JobStarters.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A pane's job test: a temporary folder, and the dialogs, hooks and batch
// put back afterwards.
class PaneJobTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        PaneDialogs::saveFile = nullptr;
        JobStarters::hooks() = {};
        engineHooks() = EngineHooks{};
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::isMakeISOorMerging = false;
        Properties::FFmpegPath.set(FileRef());
    }

    QTemporaryDir dir;
};
