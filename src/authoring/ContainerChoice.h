#pragma once
#include <QString>

class batchObject;

// The merge pane's "Same Format as Source file": item 0 takes the container
// that its source's name extension names.
namespace ContainerChoice {

struct Row
{
    const char *extension;
    const char *container; // as the codec-list setters know it
    const char *preset;    // built-in preset
    const char *outputExtension; // replaces the preset's, or nullptr
};

// The row for a source extension (letter case ignored), or nullptr.
const Row *rowFor(const QString &extension);
// Whether item already has what the row would give it, so loading the preset
// again would only throw away the user's edits.
bool alreadyUses(const batchObject &item, const Row &row);

} // namespace ContainerChoice

namespace Functions {
bool checkContainerSettings();
}
