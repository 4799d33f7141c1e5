#pragma once
// A cell view of a recycling scroll list: the list places it, tells it which data index it shows, and
// parks it for reuse when it scrolls out. The template it was copied from says which cells may be
// reused for one another.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace engine {

class RecyclingScrollListCell : public ScriptBehaviour {
public:
    int DataIndex() const { return _dataIndex; }
    // The template this cell was copied from; none for a cell that is itself a template.
    const RecyclingScrollListCell* Template() const { return _template.Get(); }
    // Called by the list's refresh of the shown cells; the view redraws its data.
    virtual void RefreshCellView() {}

    template <class V>
    void Fields(V& v) {
        v("_template", _template);
    }

private:
    friend class RecyclingScrollList;
    int _dataIndex = -1;
    Ref<RecyclingScrollListCell> _template;
};

} // namespace engine
