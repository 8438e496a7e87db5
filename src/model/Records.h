#pragma once
#include "model/FieldTable.h"
#include "model/RecordAdvancedFields.h"
#include "model/RecordFilterFields.h"

#include <memory>

// The eight setting records of a batch item. Each list holds every field in its
// declared order: F(kind, name, initial value, preset key or nullptr[, KeyRule]).
// Records are plain values: copying one copies every field and shares file items.
// Texts that stand for leaving an option out hold "Auto" (any letter case).

#define MORVANE_VIDEO_FIELDS(F) \
    F(Text, streamID, {}, nullptr) \
    F(Text, codec, {}, "VideoCodec") \
    F(Text, resolution, {}, "Resolution", KeyRule::OriginalAsText) \
    F(Integer, bitrate, 0, nullptr) \
    F(Integer, bitratePreset, 0, "VideoBitratePreset") \
    F(Text, bitrateManual, {}, "BitrateManual") \
    F(Text, resolutionX, {}, "ResolutionX") \
    F(Text, resolutionY, {}, "ResolutionY") \
    F(Integer, aspectratio, 0, "AspectRatio") \
    F(Text, PixelFormat, {}, "PixelFormat", KeyRule::OriginalAsText) \
    F(Integer, CRF, 0, "CRF") \
    F(Text, fps, {}, "FPS", KeyRule::OriginalAsText) \
    F(Integer, VSync, 0, "Vsync") \
    F(Boolean, CBRMode, false, "CBRMode") \
    F(Boolean, ForceFrameRate, false, "ForceFrameRate") \
    F(Boolean, DoNotScaleUpResolution, false, "DonotscalResolution") \
    F(Text, bufsize, {}, "VideoBufsize") \
    F(Text, Maxrate, {}, "VideoMaxrate") \
    F(Integer, VideoRotation, 0, "VideoRotation") \
    F(Integer, FPSMode, 0, "FPSMode")

#define MORVANE_AUDIO_FIELDS(F) \
    F(Integer, streamID, 0, "streamID") \
    F(Text, codec, {}, "AudioCodec") \
    F(Text, bitrate, {}, "AudioBitrate") \
    F(Text, channels, {}, "AudioChannels", KeyRule::OriginalAsZero) \
    F(Text, sampelrate, {}, "SampleRate", KeyRule::OriginalAsZero) \
    F(Text, language, {}, "AudioLanguage") \
    F(File, ExternalFile, nullptr, "AudioExternalFile", KeyRule::OnlyWhenSet) \
    F(Text, AudioExternalFileDisplay, {}, "AudioExternalFileDisplay") \
    F(Text, ExternalaudioStreams, {}, nullptr) \
    F(Boolean, EncodeAudioSaveSeperate, false, "EncodeAudioSaveSeperate") \
    /* scratch of one command build */ \
    F(Text, EncodeAudioSaveSeperateMapping, {}, nullptr) \
    F(Text, AudioItOffset, {}, "AudioItOffset") \
    F(Text, AudioExternalFileFFmpegOutput, {}, nullptr) \
    F(Integer, ChannelMapping, 0, nullptr)

#define MORVANE_GENERAL_FIELDS(F) \
    F(Boolean, EncodeOption_AddRTP, false, "AddRTP") \
    F(Boolean, EncodeOption_AllwayAllStream, false, "AllwayAllStream") \
    F(Boolean, EncodeOption_CopyAllDataStreams, false, "CopyAllDataStreams") \
    F(Boolean, EncodeOption_FinishShortestStream, false, "FinishShortestStream") \
    F(Boolean, EncodeOption_ForceKeyFramesChapter, false, "ForceKeyFramesChapter") \
    F(Boolean, EncodeOption_WriteMoovAtom, false, "WriteMoovAtom") \
    F(Boolean, EncodeOption_WriteSeparateMoov, false, "WriteSeparateMoov") \
    F(Text, EncodeOption_FOURCC, {}, "GeneralVideoFOURCC") \
    F(Text, EncodeOption_TargetFileSize, {}, "GeneralVideoTargetFileSize") \
    F(Text, EncodeOption_TargetType, {}, "GeneralVideoTargetType") \
    F(Text, EncodeOption_Customdecodeoptions, {}, "VideoUserDecodeOptions") \
    F(Text, EncodeOption_CustomEncodeoptions, {}, "VideoUserEncodeOptions") \
    F(Boolean, EncodeOption_H264Bitstream, false, "VideoH264Bitstream") \
    F(Integer, EncodeOption_XPassEncoding, 0, "XPassEncoding") \
    F(Text, EncodeOption_ProbeSize, {}, "GeneralVideoProbeSize") \
    F(Text, EncodeOption_Brand, {}, "GeneralVideoBrand") \
    F(Boolean, EncodeOption_DisableChpl, false, "Disablechpl") \
    F(Boolean, EncodeOption_MetadataRotate, false, "MetadataRotate") \
    F(Integer, EncodeOption_AlwaysSetEncodeandTagDate, 0, "AllwaySetEncodeandTagDate")

#define MORVANE_SUBTITLE_FIELDS(F) \
    F(Text, Type, {}, nullptr) \
    F(Integer, StreamID, 0, nullptr) \
    F(Integer, StreamCopy, 0, nullptr) \
    F(Boolean, FixDuration, false, nullptr) \
    F(Text, StreamLangauge, {}, "SubtitleStreamLangauge") \
    F(File, ExternalSoftSubtitleFile, nullptr, nullptr) \
    F(Integer, StreamHardBurnStreamID, 0, nullptr) \
    F(File, ExternalHardburningSubtitleFile, nullptr, nullptr) \
    F(Text, CharsetEncoding, {}, "SubtitleCharsetEncoding") \
    F(Boolean, HardburningUseExternalFile, false, nullptr) \
    F(Boolean, HardburningUseEmbededStream, false, nullptr) \
    F(Boolean, SoftUseExternalFile, false, nullptr) \
    F(Boolean, SoftCopyEmbededSubtitleStream, false, nullptr) \
    F(Boolean, HardburningScaler, false, "SubtitleHardburningScaler") \
    F(Boolean, HardburnForceStyle, false, "HardburnForceStyle") \
    F(Text, HardburnForceFont, {}, "HardburnForceFont") \
    F(Text, HardburnForceSize, QStringLiteral("20"), "HardburnForceSize") \
    F(Color, HardburnForceColor, kColorWhite, nullptr) \
    F(Text, ExternalSubtitleCharEncoding, QStringLiteral("Auto"), nullptr) \
    F(Color, HardburnForceOutlineColor, kColorBlack, nullptr) \
    F(Boolean, HardburningForceBackground, false, "HardburningForceBackground") \
    F(Integer, HardburnForceTransparency, 150, "HardburnForceTransparency")

#define MORVANE_METADATA_FIELDS(F) \
    F(Text, Title, {}, "MetadataTitle") \
    F(Text, Author, {}, "MetadataAuthor") \
    F(Text, Composer, {}, "MetadataComposer") \
    F(Text, EpisodeID, {}, "MetadataEpisodeID") \
    F(Text, Comment, {}, "MetadataComment") \
    F(Text, Description, {}, "MetadataDescription") \
    F(Text, Date, {}, "MetadataDate") \
    F(Text, Tracknumber, {}, "MetadataTracknumber") \
    F(Text, Album, {}, "MetadataAlbum") \
    F(Text, Genre, {}, "MetadataGenre") \
    F(Text, Language, {}, "MetadataLanguage") \
    F(Text, Copyright, {}, "MetadataCopyright") \
    F(Text, Show, {}, "MetadataShow") \
    F(Text, ServiceName, {}, "MetadataServiceName") \
    F(Text, ServiceProvider, {}, "MetadataServiceProvider") \
    F(Boolean, Copy, false, "MetadataCopy") \
    F(Boolean, Remove, false, "MetadataRemove") \
    F(Text, TitleKeyName, QStringLiteral("Title"), nullptr) \
    F(Text, AlbumKeyName, QStringLiteral("Album"), nullptr) \
    F(Text, AuthorKeyName, QStringLiteral("Author"), nullptr) \
    F(Text, GenreKeyName, QStringLiteral("Genre"), nullptr) \
    F(Text, ComposerKeyName, QStringLiteral("Composer"), nullptr) \
    F(Text, DateKeyName, QStringLiteral("Date"), nullptr) \
    F(Text, LanguageKeyName, QStringLiteral("Language"), nullptr) \
    F(Text, CopyrightKeyName, QStringLiteral("Copyright"), nullptr) \
    F(Text, DescriptionKeyName, QStringLiteral("Description"), nullptr) \
    F(Text, CommentKeyName, QStringLiteral("Comment"), nullptr) \
    F(Text, TracknumberKeyName, QStringLiteral("Track"), nullptr) \
    F(Text, ShowKeyName, QStringLiteral("Show"), nullptr) \
    F(Text, EpisodeIDKeyName, QStringLiteral("Episode_ID"), nullptr)

#define MORVANE_CHAPTERS_FIELDS(F) \
    F(Integer, ChaptersSelected, 0, nullptr) \
    F(Text, ChaptersString, {}, nullptr) \
    F(Boolean, ChaptersEncodeSelectedChapter, false, nullptr) \
    F(Boolean, ChaptersNotCopyChapters, false, "NotCopyChapters") \
    F(Boolean, ChaptersCreateChapterMarkers, false, "CreateChapterMarkers")

// Video, audio, subtitle and filter keys are followed by the record's index.
MORVANE_RECORD(VideoObject, MORVANE_VIDEO_FIELDS, true)
MORVANE_RECORD(AudioObject, MORVANE_AUDIO_FIELDS, true)
MORVANE_RECORD(GeneralObject, MORVANE_GENERAL_FIELDS, false)
MORVANE_RECORD(SubtitleObject, MORVANE_SUBTITLE_FIELDS, true)
MORVANE_RECORD(MetadataObject, MORVANE_METADATA_FIELDS, false)
MORVANE_RECORD(ChaptersObject, MORVANE_CHAPTERS_FIELDS, false)
MORVANE_RECORD(FilterObject, MORVANE_FILTER_FIELDS, true)
MORVANE_RECORD(AdvancedObject, MORVANE_ADVANCED_FIELDS, false)

using VideoRef = std::shared_ptr<VideoObject>;
using AudioRef = std::shared_ptr<AudioObject>;
using GeneralRef = std::shared_ptr<GeneralObject>;
using SubtitleRef = std::shared_ptr<SubtitleObject>;
using MetadataRef = std::shared_ptr<MetadataObject>;
using ChaptersRef = std::shared_ptr<ChaptersObject>;
using FilterRef = std::shared_ptr<FilterObject>;
using AdvancedRef = std::shared_ptr<AdvancedObject>;
