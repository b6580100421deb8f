// libFuzzer entry for the binary form reader: any input must either convert
// or fail with an offset inside the data, never crash or read outside it.
// Built on demand only (clang): see the TOLVANE_FUZZ block in CMakeLists.txt.
#include "FormReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const TFormText &result : {TFormReader::ResourceToText(bytes), TFormReader::StreamToText(bytes)}) {
        if (!result.ok && (result.errorOffset < 0 || result.errorOffset > qint64(size)))
            std::abort();
    }
    return 0;
}
