#include "Errors.h"

void TLibraryError::MakeError(bool iserr, int32_t errcode)
{
    FNumber = iserr ? errcode : NoError;
}

QString TLibraryError::ErrorInfo(int32_t errcode) const
{
    // The texts would be the program's own resources under the error number;
    // it defines none, so every number reads as empty. Callers test Number.
    Q_UNUSED(errcode);
    return {};
}

QString TLibraryError::LastErrorInfo() const
{
    return ErrorInfo(Number());
}
