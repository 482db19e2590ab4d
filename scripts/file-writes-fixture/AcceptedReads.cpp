// A fixture of the file-write check: reads only. Nothing here writes, though comments may say
// rename(…) or std::ofstream, and includes name <fstream>.
#include <cstdio>
#include <fstream>

#include <QFile>
#include <QString>

#include <fcntl.h>

int readAll(const char* path)
{
    std::ifstream stream(path); // not an std::ofstream
    std::FILE* file = std::fopen(path, "re");
    QFile qtFile(path);
    qtFile.open(QIODevice::ReadOnly);
    const int hyperlink = 0; // a name that holds "link" is no link( call
    QString shown(path);
    shown.truncate(3); // a text's own truncate cuts no file
    return ::open(path, O_RDONLY | O_CLOEXEC) + (file != nullptr ? 1 : 0) + hyperlink;
}
