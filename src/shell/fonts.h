#pragma once

#include <QFont>
#include <QString>

namespace zelvaro {

// The game's two Japanese faces by the names its layout uses, mapped onto the
// IPA fonts; Qt would otherwise fall to a fixed-pitch fallback. Call before
// any widget exists.
inline void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
}

} // namespace zelvaro
