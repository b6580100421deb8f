#pragma once
// How a translated text reaches a component of a window, by the component's
// kind: captions, titles, caption-and-hint pairs, list items and column
// captions. A lookup without text leaves the component as it is, so the
// texts built into the window (German) stay whenever a library lacks one.

#include <QString>

#include <cstdint>
#include <utility>

class QObject;

namespace FormTexts {

// Writes the text of RESID into OBJECT by every kind rule it matches. Lists
// take their items from RESID, RESID + 1, ...; nothing changes when RESID
// itself has no text. A custom list control takes part by offering a
// writable QStringList property named "Items".
void Apply(QObject *object, int32_t resId);

// Splits TEXT at the first "|" into caption and hint; an empty hint takes
// the caption.
std::pair<QString, QString> SplitCaptionHint(const QString &text);

} // namespace FormTexts
