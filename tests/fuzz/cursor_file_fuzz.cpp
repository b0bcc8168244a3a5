#include "cursor_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QPoint hotSpot;
    const QImage image = decodeCursorFile(QByteArrayView(data, qsizetype(size)), &hotSpot);
    if (image.isNull())
        return 0;
    if (image.width() < 1 || image.width() > 256 || image.height() < 1 || image.height() > 256)
        std::abort();
    return 0;
}
