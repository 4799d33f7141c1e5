#pragma once
// What a recycling scroll list asks of the owner of its data.

namespace engine {

class RecyclingScrollList;
class RecyclingScrollListCell;

class IRecyclingScrollListDataSource {
public:
    virtual ~IRecyclingScrollListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingScrollList& list) = 0;
    virtual float GetCellViewSize(RecyclingScrollList& list, int dataIndex) = 0;
    // The view of the data index, normally a reused cell from `list.GetCellView(template)`, filled.
    virtual RecyclingScrollListCell* GetCellView(RecyclingScrollList& list, int dataIndex) = 0;
};

} // namespace engine
