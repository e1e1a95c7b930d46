// A depth-first search over the pairs of the moves list, remembering boards known to be lost.
#include "deal_solver.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <unordered_set>

#include "game/game.h"
#include "game/moves.h"
#include "game/tiles.h"

namespace kestrune::testing {

namespace {

struct Tile {
    int x = 0, y = 0, layer = 0, kind = 0;
};

using OnBoard = std::bitset<kTileCount + 1>;
using Pairs = std::vector<std::pair<int, int>>;

// The position is held twice: board_ answers TileIsBlocked, on_ serves as the key into lost_. Take
// changes both together.
class Search {
  public:
    Search(Game& game, long budget) : board_(game.state.Board), budget_(budget) {
        for (int i = 1; i <= kTileCount; ++i) {
            const std::string& tag = game.Main().picTile[i]->Tag();
            tiles_[i] = {TagColumn(tag), TagRow(tag), TagLayer(tag), TagKind(tag)};
            if (board_(tiles_[i].x, tiles_[i].y, tiles_[i].layer) == 1) on_.set(i);
        }
    }

    Pairs Moves() const {
        // For each kind, the number of a free tile still without a partner, or 0. Free tiles 3, 8
        // and 20 of one kind give the pair (3, 8) and leave 20 waiting.
        std::array<int, 100> waiting{};
        Pairs pairs;
        for (int i = 1; i <= kTileCount; ++i) {
            const Tile& t = tiles_[i];
            if (!on_[i] || TileIsBlocked(board_, t.x, t.y, t.layer)) continue;
            int& first = waiting[static_cast<std::size_t>(t.kind)];
            if (first > 0) {
                pairs.emplace_back(first, i);
                first = 0;
            } else {
                first = i;
            }
        }
        return pairs;
    }

    // On true, path_ holds the pairs from the first to the last. On false, each tile taken here is
    // back, so the caller can go on with its next pair.
    bool Run() {
        if (on_.none()) return true;
        if (--budget_ < 0 || lost_.count(on_) > 0) return false;
        Pairs moves = Moves();
        // A pair whose kind has no other tile left, or whose two others are free and paired
        // too, can never hurt: take it without looking at the rest.
        std::array<int, 100> onBoard{}, listed{};
        // Equal counts, 2 and 2 or 4 and 4, mean the whole kind can go now. Four on the board with
        // two listed is a real choice.
        for (int i = 1; i <= kTileCount; ++i)
            onBoard[static_cast<std::size_t>(tiles_[i].kind)] += on_[i];
        for (const auto& [a, b] : moves) listed[static_cast<std::size_t>(tiles_[a].kind)] += 2;
        for (const auto& move : moves) {
            const auto kind = static_cast<std::size_t>(tiles_[move.first].kind);
            if (listed[kind] == onBoard[kind]) {
                // The braces copy the pair before its list is replaced, and the loop must end at
                // once because its iterators are no longer valid.
                moves = {move};
                break;
            }
        }
        // Otherwise the pairs that open up the most of the board first.
        std::vector<std::pair<int, std::size_t>> order;
        for (std::size_t k = 0; k < moves.size(); ++k) {
            Take(moves[k].first, 0);
            Take(moves[k].second, 0);
            // Negated, so the largest comes first. The layers only settle equal counts while their
            // sum stays below 16: 10 free with layers 2 and 1 gives -163, ahead of 9 free with 7
            // and 7 at -158.
            order.emplace_back(-FreeCount() * 16 - Height(moves[k]), k);
            Take(moves[k].first, 1);
            Take(moves[k].second, 1);
        }
        std::stable_sort(order.begin(), order.end());
        Pairs sorted;
        for (const auto& entry : order) sorted.push_back(moves[entry.second]);
        moves = std::move(sorted);
        for (const auto& [a, b] : moves) {
            Take(a, 0);
            Take(b, 0);
            path_.emplace_back(a, b);
            if (Run()) return true;
            path_.pop_back();
            Take(a, 1);
            Take(b, 1);
            // Leaves before the insert below: a board whose search was cut short isn't known to be
            // lost.
            if (budget_ < 0) return false;
        }
        lost_.insert(on_);
        return false;
    }

    const Pairs& Path() const { return path_; }

  private:
    int FreeCount() const {
        int n = 0;
        for (int i = 1; i <= kTileCount; ++i) {
            const Tile& t = tiles_[i];
            n += on_[i] && !TileIsBlocked(board_, t.x, t.y, t.layer);
        }
        return n;
    }
    int Height(const std::pair<int, int>& p) const {
        return tiles_[p.first].layer + tiles_[p.second].layer;
    }
    void Take(int i, std::int16_t value) {
        board_.Set(tiles_[i].x, tiles_[i].y, tiles_[i].layer, value);
        on_.set(i, value == 1);
    }

    BoardGrid board_;
    std::array<Tile, kTileCount + 1> tiles_{};
    OnBoard on_;
    long budget_;
    std::unordered_set<OnBoard> lost_;
    Pairs path_;
};

}  // namespace

std::optional<Pairs> SolveBoard(Game& game, long budget) {
    Search search(game, budget);
    // A lost board and a spent budget both give nullopt. An empty board gives an empty list.
    if (!search.Run()) return std::nullopt;
    return search.Path();
}

}  // namespace kestrune::testing
