// Faces, kinds and the tags of the 144 tiles.
#include "rules/tile_tags.h"

#include "rules/game_state.h"

namespace kestrune {

namespace {

// Value of the leading decimal digits of a part of a tag; 0 when it has none.
int DigitsValue(std::string_view tag, std::size_t first, std::size_t length) {
    int value = 0;
    for (std::size_t i = first; i < first + length && i < tag.size(); ++i) {
        if (tag[i] < '0' || tag[i] > '9') break;
        value = value * 10 + (tag[i] - '0');
    }
    return value;
}

// Two decimal digits written over characters first and first + 1 of a tag.
void PutTwoDigits(std::string& tag, std::size_t first, int value) {
    tag[first] = static_cast<char>('0' + value / 10 % 10);
    tag[first + 1] = static_cast<char>('0' + value % 10);
}

}  // namespace

int FaceOfTile(int tile) {
    if (tile < 1 || tile > kTileCount) return 0;
    if (tile <= 42) return tile;
    // Three more blocks of 34 tiles: faces 1..31, then 36, 37, 38.
    const int inBlock = (tile - 43) % 34;
    return inBlock < 31 ? inBlock + 1 : inBlock - 31 + 36;
}

int MatchKindOfFace(int face) {
    if (face >= 32 && face <= 35) return 32;
    if (face >= 39 && face <= 42) return 39;
    return face;
}

std::string KindText(int kind) {
    return {static_cast<char>('0' + kind / 10 % 10), static_cast<char>('0' + kind % 10)};
}

int TagKind(std::string_view tag) { return DigitsValue(tag, 0, 2); }
int TagColumn(std::string_view tag) { return DigitsValue(tag, 2, 2); }
int TagRow(std::string_view tag) { return DigitsValue(tag, 4, 2); }
int TagLayer(std::string_view tag) { return DigitsValue(tag, 6, 1); }

TilePlace PlaceOfTag(std::string_view tag) {
    return {static_cast<std::int16_t>(TagColumn(tag)), static_cast<std::int16_t>(TagRow(tag)),
            static_cast<std::int16_t>(TagLayer(tag))};
}

std::string TagAtPlace(std::string tag, const TilePlace& place) {
    if (tag.size() < 7) tag.resize(7, '0');
    PutTwoDigits(tag, 2, place.x);
    PutTwoDigits(tag, 4, place.y);
    tag[6] = static_cast<char>('0' + place.layer % 10);
    return tag;
}

std::string KindWithPlace(const std::string& kindFrom, const std::string& placeFrom) {
    return kindFrom.substr(0, 2) + (placeFrom.size() > 2 ? placeFrom.substr(2) : std::string());
}

}  // namespace kestrune
