#pragma once
// Pictures of the style that are read when first asked for, not when the
// style is built: most of them are never drawn by a given program. What they
// read goes through StyleCache, so every style of the process shares it.
// The style runs on the GUI thread only; reading fills these in place, also
// inside an image set that several styles share.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

// A gradient button's image with the two colours its drawing uses.
struct GradientButtonImage_t {
    QPixmap image;
    QColor first;
    QColor second;
};

// A vertical scroll-bar piece as stored and turned by -90 degrees.
struct RotatedImagePair_t {
    QImage horizontal;
    QImage vertical;
};

// One picture from the files given for it, in the order given: each file
// that decodes replaces what an earlier one gave; a missing or broken file
// changes nothing.
class CIxoLazyPixmap
{
public:
    void addFile(const QString& path) { m_files.append(path); }
    // Whether a file was given or a picture read; nothing is read for this.
    bool isSet() const { return !m_files.isEmpty() || !m_pixmap.isNull(); }
    const QPixmap& pixmap() const;

private:
    mutable QPixmap m_pixmap;
    mutable QStringList m_files;
};

// A gradient record whose image is read when first asked for.
struct LazyGradient_t {
    CIxoLazyPixmap image;
    QColor first;
    QColor second;

    GradientButtonImage_t record() const { return {image.pixmap(), first, second}; }
};

// A scroll-bar piece read and turned when first asked for; empty when its
// file is missing or broken.
class CIxoLazyRotatedPair
{
public:
    void setFile(const QString& path)
    {
        m_path = path;
        m_read = false;
        m_pair = RotatedImagePair_t();
    }
    const RotatedImagePair_t& pair() const;

private:
    QString m_path;
    mutable bool m_read = false;
    mutable RotatedImagePair_t m_pair;
};
