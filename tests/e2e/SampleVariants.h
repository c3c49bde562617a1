#pragma once
// Signed variants of the sample installer for the end-to-end runs: the
// sample's own payload with some of its files replaced, assembled and signed
// as the demo does.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace SampleVariants {

// The sample's payload files below a folder of the test program's own,
// unpacked once; empty (with the reason in *error) when that failed.
QString sampleContent(QString* error);

// The sample with these payload files (path to bytes) replaced or added,
// signed by the demo signer, as <folder>/<name>.exe; empty on failure.
QString build(const QString& folder, const QString& name, const QMap<QString, QByteArray>& replaced,
              QString* error);

// A translation of the sample (the .ts of the demo) with every
// translation of `source` replaced by `translation`, made into a .qm file.
QByteArray translationWith(const QString& languageCode, const QString& source, const QString& translation,
                           QString* error);

} // namespace SampleVariants
