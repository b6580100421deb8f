#pragma once
// Error holders: an object that can fail keeps its last error number in one
// of these instead of raising, so that callers decide whether to care.

#include <QString>

#include <cstdint>

class TError {
public:
    virtual ~TError() = default;

    int32_t Number() const { return FNumber; }

    // Records ERRCODE when ISERR, else clears the number.
    virtual void MakeError(bool iserr, int32_t errcode) = 0;
    // The text for ERRCODE; empty when there is none.
    virtual QString ErrorInfo(int32_t errcode) const = 0;
    virtual QString LastErrorInfo() const = 0;

protected:
    int32_t FNumber = 0;
};

// The errors of TLibraryManager.
class TLibraryError : public TError {
public:
    enum : int32_t {
        NoError = 0,
        NoLibraryLoaded = 1, // an entry point was asked for with no library loaded
        LoadFailed = 2,
        NoSuchEntryPoint = 3,
    };

    void MakeError(bool iserr, int32_t errcode) override;
    QString ErrorInfo(int32_t errcode) const override;
    QString LastErrorInfo() const override;
};
