#include "io/resultfile.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes either fail with a reason and no texts, or give texts that a save and a second read
// keep unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QDateTime savedAt(QDate(2004, 3, 15), QTime(9, 30, 5));
    const DecodedResultFile decoded
        = DecodeResultFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!decoded.error.isEmpty()) {
        if (decoded.contents != ResultFileContents())
            std::abort();
        return 0;
    }
    const EncodedResultFile encoded
        = EncodeResultFile(decoded.contents, QStringLiteral("kg"), savedAt);
    if (encoded.error.isEmpty()) {
        const DecodedResultFile again = DecodeResultFile(encoded.bytes);
        if (!again.error.isEmpty() || again.contents != decoded.contents)
            std::abort();
    }
    return 0;
}
