#pragma once
#include "model/FieldTable.h"

#include <memory>

// The eight setting records of a batch item. Each list holds every field in its
// declared order: F(kind, name, initial value, preset key or nullptr).
// Records are plain values: copying one copies every field and shares file items.

#define MORVANE_VIDEO_FIELDS(F) \
    F(Text, streamID, {}, nullptr) \
    F(Text, codec, {}, "VideoCodec")

#define MORVANE_AUDIO_FIELDS(F) \
    F(Integer, streamID, 0, nullptr) \
    F(Text, codec, {}, "AudioCodec") \
    F(File, ExternalFile, nullptr, nullptr) \
    F(Text, AudioExternalFileDisplay, {}, nullptr) \
    F(Text, EncodeAudioSaveSeperateMapping, {}, nullptr)

#define MORVANE_GENERAL_FIELDS(F) \
    F(Integer, EncodeNumberOfPasses, 0, nullptr)

#define MORVANE_SUBTITLE_FIELDS(F) \
    F(Text, Type, {}, nullptr)

#define MORVANE_METADATA_FIELDS(F) \
    F(Text, Title, {}, nullptr)

#define MORVANE_CHAPTERS_FIELDS(F) \
    F(Integer, ChapterMode, 0, nullptr)

#define MORVANE_FILTER_FIELDS(F) \
    F(Text, filterType, {}, nullptr)

#define MORVANE_ADVANCED_FIELDS(F) \
    F(Text, PlaceHolder, {}, nullptr)

MORVANE_RECORD(VideoObject, MORVANE_VIDEO_FIELDS)
MORVANE_RECORD(AudioObject, MORVANE_AUDIO_FIELDS)
MORVANE_RECORD(GeneralObject, MORVANE_GENERAL_FIELDS)
MORVANE_RECORD(SubtitleObject, MORVANE_SUBTITLE_FIELDS)
MORVANE_RECORD(MetadataObject, MORVANE_METADATA_FIELDS)
MORVANE_RECORD(ChaptersObject, MORVANE_CHAPTERS_FIELDS)
MORVANE_RECORD(FilterObject, MORVANE_FILTER_FIELDS)
MORVANE_RECORD(AdvancedObject, MORVANE_ADVANCED_FIELDS)

using VideoRef = std::shared_ptr<VideoObject>;
using AudioRef = std::shared_ptr<AudioObject>;
using GeneralRef = std::shared_ptr<GeneralObject>;
using SubtitleRef = std::shared_ptr<SubtitleObject>;
using MetadataRef = std::shared_ptr<MetadataObject>;
using ChaptersRef = std::shared_ptr<ChaptersObject>;
using FilterRef = std::shared_ptr<FilterObject>;
using AdvancedRef = std::shared_ptr<AdvancedObject>;
