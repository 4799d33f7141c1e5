#pragma once
// How one vertex of a skinned mesh follows its bones: up to four bones (indices into the renderer's
// bone list and the mesh's bind poses) with their weights.

namespace engine {

struct BoneWeight {
    float weight0 = 0.0f;
    float weight1 = 0.0f;
    float weight2 = 0.0f;
    float weight3 = 0.0f;
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;

    float Weight(int i) const { return i == 0 ? weight0 : (i == 1 ? weight1 : (i == 2 ? weight2 : weight3)); }
    int BoneIndex(int i) const {
        return i == 0 ? boneIndex0 : (i == 1 ? boneIndex1 : (i == 2 ? boneIndex2 : boneIndex3));
    }

    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;

    template <class V>
    void Fields(V& v) {
        v("weight0", weight0);
        v("weight1", weight1);
        v("weight2", weight2);
        v("weight3", weight3);
        v("boneIndex0", boneIndex0);
        v("boneIndex1", boneIndex1);
        v("boneIndex2", boneIndex2);
        v("boneIndex3", boneIndex3);
    }
};

} // namespace engine
