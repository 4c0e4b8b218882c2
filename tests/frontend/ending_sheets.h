// The six ending scripts as their sheet writes them, one item per line from line 0: a row
// number with the letter of the colour it receives (a row number alone keeps its colour),
// "+" joining the rows of one line, "-" followed by the rows emptied, "P" a picture advance,
// "fade" the line that starts the fade.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/kit.h"

namespace endingtest {

struct SheetCase {
    int ending;
    int entries;
    std::vector<int> pictureAdvances;
    const char* sheet;
};

inline const SheetCase SheetCases[] = {
    {0, 32, {10, 22},
     "0n; 1n; 2n; 0a -12; 1a; 0 -1; 1; 2a; 0n+1n -2; 2n; P 0b -12; 1a; 2a; 3b; 0a -123; 1b; 2a; "
     "3a; 0a -123; 1a; 0b -1; 1b+2b; P 0a -12; 1a; 2b; 3a; 0n+1n -23; 2n; 3n; 0n+1n -23; "
     "2z+3z; fade"},
    {1, 11, {5}, "0n; 1n; 0n -1; 0a; 1a; P 0n -1; 0a; 0n -12; 1n; 2z+3z; fade"},
    {2, 38, {11, 24},
     "0n; 1n; 2n; 0c -12; 1c; 2c; 0d -12; 1d; 2c; 3c; 0d+1d -23; P 0c -1; 1c; 0d -1; 1d; 2d; "
     "0c -12; 1c; 2c; 0n -12; 1n; 2n+3n; 0n -123; 1n; P 0c -1; 1c+2c; 0c+1c -2; 2c; 0n+1n -2; "
     "2n; 3n; 0n -123; 1n+2n; 0n -12; 1n; 0n+1n; 2z+3z; fade"},
    {3, 14, {8},
     "0n; 1n+2n; 3n; 0c -123; 1c; 2c; 0c -12; 1c; P 0c -1; 1c; 2c+3c; 0n+1n -23; 2z+3z; fade"},
    {4, 40, {11, 22},
     "0n; 1n; 0e -1; 1f; 2e; 3f; 0g -123; 1e; 0f -1; 1f; 2e -3; P 0g -12; 1f+2f; 0e -123; 1e; "
     "2f; 0e+1 -2; 2e; 3e; 0g -123; 1g; 2e; P 0h+1h -2; 2g; 3g; 0h -123; 1h; 2h+3h; 0e -123; "
     "1e; 0h -1; 1h+2h; 3e; 0h -123; 1h+2h; 3n; 0n -123; 1n; 2z+3z; fade"},
    {5, 14, {8},
     "0n; 1n; 2n; 0e -12; 1f; 0e -1; 1f+2f; 3e; P 0e -123; 1e; 0n -1; 1n; 2z+3z; fade"},
};

// The colour of each letter.
inline KitColor SheetColour(char letter) {
    switch (letter) {
        case 'n': return ColorFromRgb(8, 8, 8);
        case 'a': return ColorFromRgb(230, 50, 50);
        case 'b': return ColorFromRgb(240, 120, 10);
        case 'c': return ColorFromRgb(50, 50, 240);
        case 'd': return ColorFromRgb(200, 60, 220);
        case 'e': return ColorFromRgb(50, 220, 50);
        case 'f': return ColorFromRgb(30, 140, 220);
        case 'g': return ColorFromRgb(160, 190, 30);
        case 'h': return ColorFromRgb(30, 40, 255);
        case 'z': return ColorFromRgb(40, 160, 10);
    }
    return 0xFFFFFFFFu;
}

struct SheetWrite {
    int row;
    char colour;  // 0 when the row keeps its colour
};

struct SheetLine {
    std::vector<SheetWrite> writes;
    std::vector<int> emptied;
    bool picture = false;
    bool fade = false;
};

inline SheetLine ParseSheetItem(std::string item) {
    SheetLine line;
    if (item == "fade") {
        line.fade = true;
        return line;
    }
    std::istringstream words(item);
    std::string word;
    while (words >> word) {
        if (word == "P") {
            line.picture = true;
        } else if (word[0] == '-') {
            for (size_t i = 1; i < word.size(); ++i) line.emptied.push_back(word[i] - '0');
        } else {
            std::istringstream rows(word);
            std::string row;
            while (std::getline(rows, row, '+'))
                line.writes.push_back({row[0] - '0', row.size() > 1 ? row[1] : '\0'});
        }
    }
    return line;
}

inline std::vector<SheetLine> ParseSheet(const char* sheet) {
    std::vector<SheetLine> lines;
    std::istringstream items(sheet);
    std::string item;
    while (std::getline(items, item, ';')) {
        size_t first = item.find_first_not_of(' ');
        lines.push_back(ParseSheetItem(item.substr(first)));
    }
    return lines;
}

}  // namespace endingtest
