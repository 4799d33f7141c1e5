#include "persistence/storage/ASaveObject.h"

namespace quarnis {

bool ASaveObject::Save() {
    if (_onSave.Empty()) return false;
    _onSave.Invoke();
    return true;
}

bool ASaveObject::SaveAsync(const Callback& callback) {
    if (_onSaveAsync.Empty()) return false;
    _onSaveAsync.Invoke(callback);
    return true;
}

} // namespace quarnis
