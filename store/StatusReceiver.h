#pragma once

// Told about failures the store meets on its own, outside a caller's request.

namespace fellstride {

class StatusReceiver {
public:
    virtual ~StatusReceiver() = default;
    // A nonzero result of the save run by PostSync.
    virtual void OnSaveFailed(int result) = 0;
    // A nonzero result of closing the file, with the value 1.
    virtual void OnCloseFailed(int result, int value) = 0;
};

} // namespace fellstride
