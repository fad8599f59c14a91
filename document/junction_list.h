// The junctions of the CAD-drawing outline builder: one node per distinct
// vertex of the walls and rooms, with the edges that leave it. Two points are
// one junction when they differ by less than 0.005 in x and in y.
#pragma once

#include "geometry/point2.h"
#include "model/entity_record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

inline constexpr int kMaxJunctionEdges = 10;
inline constexpr double kJunctionTolerance = 0.005;

// Where a wall vertex lies on its wall (JunctionNode::endKind).
enum JunctionEnd : std::int16_t {
    kJunctionInner = 0,      // an inner wall vertex, or a room vertex
    kJunctionWallStart = 1,  // the first vertex of a wall
    kJunctionWallEnd = 2,    // the last vertex of a wall
};

struct JunctionNode {
    EntityRecord* owner = nullptr;  // the wall or room whose vertex made the node
    float x = 0.0f;
    float y = 0.0f;
    std::int16_t edgeCount = 0;
    std::int16_t endKind = kJunctionInner;
    std::array<std::int16_t, kMaxJunctionEdges> open{};  // 1 while the edge is still to be drawn
    std::array<float, kMaxJunctionEdges> neighbourX{};
    std::array<float, kMaxJunctionEdges> neighbourY{};
    std::array<float, kMaxJunctionEdges> thickness{};

    Point2 Point() const { return {x, y}; }
    Point2 Neighbour(int edge) const { return {neighbourX[edge], neighbourY[edge]}; }
};

// True when the points are one junction.
bool SameJunction(Point2 a, Point2 b);

class JunctionList {
public:
    // A new node with no edges, every thickness entry `thickness`.
    void Add(float x, float y, float thickness, EntityRecord* owner, std::int16_t endKind);
    // Room for `count` nodes.
    void Reserve(std::size_t count);
    bool Contains(float x, float y) const { return Find(x, y) != nullptr; }
    // The first node (in the order added) that is the junction at (x, y), or null.
    JunctionNode* Find(float x, float y);
    const JunctionNode* Find(float x, float y) const;
    void FreeAll();

    std::vector<JunctionNode>& Nodes() { return nodes_; }
    const std::vector<JunctionNode>& Nodes() const { return nodes_; }

private:
    // Nodes by a grid of cells twice the tolerance wide, so that a point's
    // junction lies in its cell or one next to it.
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
    std::vector<JunctionNode> nodes_;
};
