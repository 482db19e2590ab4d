// A fixture of the file-write check: a header that writes through Qt's own careful writer.
#pragma once

#include <QSaveFile>

inline bool save(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODeviceBase::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
