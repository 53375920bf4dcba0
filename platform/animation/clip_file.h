#pragma once
// Clip files: JSON of our own, written by hand (content/clips/README.md has the format).
// A bad file is reported with its name and what is wrong, and gives none.
#include "platform/animation/animation_clip.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Resources;

// `source` names the text in messages; a clip without "name" takes `defaultName`.
// On failure: none, and `error` says what is wrong and where.
std::shared_ptr<AnimationClip> parseAnimationClip(std::string_view text, std::string_view source,
                                                  std::string_view defaultName, std::string& error);

// Reads one file, uncached; the clip is named after the file unless it says otherwise.
// Logs "animation clip <file>: <what is wrong>" and gives none for a bad or missing file.
std::shared_ptr<AnimationClip> readAnimationClipFile(const std::filesystem::path& file);

// "AnimationClips/HOOK" -> <asset root>/AnimationClips/HOOK.json, cached in `resources`
// so every actor shares one copy.
AnimationClipPtr loadAnimationClip(Resources& resources, std::string_view resourcePath);

// A file outside the asset folder (content/clips/HOOK.json while the build does not
// copy clips yet), cached in `resources` by its path.
AnimationClipPtr loadAnimationClipFile(Resources& resources, const std::filesystem::path& file);

} // namespace engine
