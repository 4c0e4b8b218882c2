// The line lists of every story conversation as the game's script sheet writes them, one
// token per line: Pn / Bn the player / boss speaks with expression n, + two text rows,
// ^ puts that side's portrait on, /card starts the boss name card, /mN starts boss theme N,
// E the boss entrance, X the exit.
#pragma once

#include <string>
#include <vector>

#include "frontend/conversation_table.h"

// One line in the notation of the game's script sheet: "^P2+/card", "B0/m2", "E", "X".
struct ExpectedLine {
    // These defaults are exactly the exit token "X", which ParseToken returns unchanged.
    TalkKind kind = TalkKind::Exit;
    int face = 0;
    int rows = 0;
    bool portraitOn = false;
    bool card = false;
    // NoMusic stands for a line without a /mN action.
    int music = NoMusic;
};

// Splits on " · " and takes the separator's byte length from separator.size(). Every piece becomes
// a token, including the last, so "^P0 · X" gives {"^P0", "X"}. Adjacent separators would give an
// empty token.
inline std::vector<std::string> SplitTokens(const std::string& list) {
    std::vector<std::string> tokens;
    const std::string separator = " · ";
    size_t start = 0;
    while (true) {
        size_t end = list.find(separator, start);
        tokens.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + separator.size();
    }
    return tokens;
}

// The token is read left to right as an optional ^, then P or B, then a single expression digit,
// then an optional +, then any /actions. A letter other than P is taken as the boss.
inline ExpectedLine ParseToken(const std::string& token) {
    ExpectedLine line;
    if (token == "E") {
        line.kind = TalkKind::Entrance;
        return line;
    }
    if (token == "X") return line;
    size_t i = 0;
    if (token[i] == '^') {
        line.portraitOn = true;
        ++i;
    }
    // "^B3+" sets portraitOn, then kind Boss, face 3 and rows 2.
    line.kind = token[i] == 'P' ? TalkKind::Player : TalkKind::Boss;
    ++i;
    line.face = token[i] - '0';
    ++i;
    line.rows = 1;
    if (i < token.size() && token[i] == '+') {
        line.rows = 2;
        ++i;
    }
    // Actions follow, each after a '/'.
    while (i < token.size()) {
        size_t end = token.find('/', i + 1);
        std::string action = token.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
        if (action == "card") {
            line.card = true;
        } else {
            // Any action other than "card" is taken as /mN: its first character is dropped and the
            // rest is parsed as the theme number, so "m12" gives 12.
            line.music = std::stoi(action.substr(1));
        }
        i = end == std::string::npos ? token.size() : end;
    }
    return line;
}

// One line list for a conversation id and player character. lines is the token count of list, 14
// for the first entry.
struct ListCase {
    int id;
    int character;
    int lines;
    const char* list;
};

// Ids 0 to 13 and 15, each for characters 0, 1 and 2. Every list ends with X. The lists with E
// match the ids in the lines test's Entrances table.
inline const ListCase LineLists[] = {
    {0, 0, 14, "^P2+ · E · ^B0 · B0 · P4+/card · B2+ · P0+ · P3 · B1+ · P7+ · B2+ · P1 · B0/m2 · X"},
    {0, 1, 13, "^P0+ · E · ^B0 · B0 · P3/card · B2+ · P7 · B0 · P1 · B1+ · P0 · B2+/m2 · X"},
    {0, 2, 15, "^P0 · P0 · E · ^B0 · B0 · P1+/card · B1+ · P7+ · B2 · P2 · B0+ · P6+ · B2/m2 · B0+ · X"},
    {1, 0, 2, "^P7+ · X"},
    {1, 1, 2, "^P1 · X"},
    {1, 2, 2, "^P3+ · X"},
    {2, 0, 15, "^P3+ · E · ^B3 · B2+ · P2/card · B0+ · P2+ · P7+ · B2+ · P3+ · B0 · P6+ · B2/m4 · B2 · X"},
    {2, 1, 14, "^P0+ · E · ^B0/card · B2 · P3+ · P0+ · B0 · B2 · P5+ · B0 · P2 · B1/m4 · B2+ · X"},
    {2, 2, 13, "^P0+ · E · ^B2 · P5 · P5+ · P3/card · B1+ · P7 · B1 · P0 · B3+/m4 · B2+ · X"},
    {3, 0, 2, "^P2 · X"},
    {3, 1, 2, "^P2+ · X"},
    {3, 2, 2, "^P0 · X"},
    {4, 0, 3, "^B0 · B0 · X"},
    {4, 1, 3, "^B0 · B0 · X"},
    {4, 2, 3, "^B0 · B0 · X"},
    {5, 0, 12, "^P0 · ^B0/m6/card · B1+ · P7+ · B2+ · P0+ · B0+ · P2+ · B1+ · B1+ · B2 · X"},
    {5, 1, 12, "^P3+ · ^B1/m6 · P4+/card · B1+ · P6+ · B0+ · P0+ · P7 · B2 · B2+ · B2 · X"},
    {5, 2, 12, "^P0 · ^B1/m6/card · B0+ · P3+ · P7+ · B1+ · P4+ · B0+ · P3+ · B2+ · P3 · X"},
    {6, 0, 2, "^P0+ · X"},
    {6, 1, 2, "^P3+ · X"},
    {6, 2, 4, "^P0+ · P0 · P2+ · X"},
    {7, 0, 23, "^P0 · E · ^B0 · P0 · P0+/card · B1+ · P4+ · B0 · P0 · P0 · B2+ · P6 · B2+ · B4 · P6 · P6+ · B0+ · P6+ · B0+ · P6+ · B0/m8 · B0 · X"},
    {7, 1, 22, "^P0 · P2 · E · ^B0 · B0/card · B4+ · P4+ · B2 · P3+ · B4+ · P0+ · B0 · P3 · B0+ · P2 · P0 · B0+ · B0 · P4+ · B0+/m8 · B0 · X"},
    {7, 2, 21, "^P2 · P0 · P3+ · E · ^B0 · P0+/card · B2+ · P0+ · B1 · P0+ · B0+ · B0 · P0+ · B0 · P6+ · B1 · P3 · B4+/m8 · P7 · B0+ · X"},
    {8, 0, 7, "^P4+ · ^B3+ · P7+ · B3+ · B3 · P2 · X"},
    {8, 1, 6, "^P4 · ^B3 · B3+ · B3+ · P1 · X"},
    {8, 2, 9, "^P3+ · ^B3+ · B3+ · P0+ · B3 · P4 · B3+ · P3+ · X"},
    {9, 0, 4, "^B0 · ^P7 · B0 · X"},
    {9, 1, 4, "^B0 · ^P7 · B0 · X"},
    {9, 2, 4, "^B0 · ^P7 · B0 · X"},
    {10, 0, 23, "^B0 · ^P3+/card · B0 · P0 · B1+ · P4+ · B3 · P7+ · B0+ · B0+ · P7 · B0+ · B1+ · P0 · P2+ · B2+ · P5+ · P0+ · B3 · P6 · B0+/m10 · B0+ · X"},
    {10, 1, 22, "^B0 · ^P3 · B0 · P0 · P0/card · B1+ · P4+ · B0+ · P0 · B3+ · P0 · P1 · B0+ · P1+ · B0 · B3 · P3 · B2+ · B2 · B0+/m10 · B0 · X"},
    {10, 2, 23, "^B0+ · ^P3+/card · B0+ · P3+ · B3 · P4 · B3 · B3+ · P4 · P2 · P2+ · B1+ · P7+ · B0+ · B3 · P7 · B3 · P0 · P0+ · P0+ · B0+/m10 · B0+ · X"},
    {11, 0, 8, "^P0+ · ^B4 · P6 · B4+ · P1 · B4 · B4 · X"},
    {11, 1, 7, "^P0 · ^B4 · B4 · P0+ · P1 · B4 · X"},
    {11, 2, 7, "^P1+ · ^B4 · B4 · P0 · P0+ · B4 · X"},
    {12, 0, 27, "^P0 · P0 · E · B0/card · ^B0+ · B0+ · P7+ · P0+ · B0 · B2+ · P2+ · B0+ · B0+ · P2+ · B1+ · P0+ · P0+ · B0+ · P5 · B3+ · P5+ · B2 · P5 · P6+ · B2+/m12 · B3 · X"},
    {12, 1, 27, "^P0 · P2 · E · B0/card · ^B0+ · B0 · P0+ · B1+ · P3+ · B0+ · P0+ · B0+ · B2 · P1+ · B0+ · B0+ · P2+ · P0+ · B0+ · P0+ · B3 · P4 · B3+ · P4 · B0/m12 · B3+ · X"},
    {12, 2, 27, "^P0 · P1 · E · B0/card · ^B0+ · B1+ · P3+ · B0+ · B1+ · P7+ · P0+ · B2+ · P0+ · B0+ · P0 · B0+ · P2 · P0+ · B1 · B0+ · B3 · B0+ · P0+ · B0+/m12 · B2 · B3+ · X"},
    {13, 0, 27, "^P4 · P4 · P7 · B0 · E · ^B0 · P2/card · B0+ · P4 · B0+ · B1+ · P0+ · B2+ · P7 · B2+ · B0+ · P5 · B0 · B0 · B0+ · B0+ · P6+ · B3+ · P7+ · B3+/m14 · B3+ · X"},
    {13, 1, 26, "^P0 · P0+ · E · ^B0 · P0+/card · B1+ · P3+ · P0+ · B0+ · B0+ · P4 · B0+ · B0+ · B1+ · P0+ · B0+ · P4+ · B0 · B0 · P1 · B1+ · B0 · P0 · B3+/m14 · B3+ · X"},
    {13, 2, 30, "^P5+ · P2 · P2 · B1 · P4 · E · ^B0 · B0+ · P6 · B2 · P4+/card · B0+ · P0 · B0+ · B0+ · P0 · B0+ · B1+ · P2+ · B0 · P7+ · B0+ · P7+ · B0+ · P7+ · B0+ · P0+ · B3+/m14 · B3+ · X"},
    {15, 0, 16, "^P7 · ^B4 · B4+ · P0+ · B4+ · P3+ · B4 · P3+ · B4+ · P7+ · P1 · B4+ · B4+ · P7+ · B4+ · X"},
    {15, 1, 18, "^P0+ · ^B4+ · P0+ · P7+ · B4+ · P7+ · B4 · P7+ · B4+ · B4 · P1 · B4+ · P0+ · B4 · P1 · B4+ · B4 · X"},
    {15, 2, 17, "^P3+ · P4 · ^B4 · P0+ · B4 · P0+ · P1+ · B4+ · P3+ · P1+ · P1+ · B4 · P1+ · B4+ · P3+ · B4+ · X"},
};
