// The picture painters, one family per file, and the writers of picture files.
#pragma once

#include <string>

#include "asset_table.h"
#include "canvas.h"

// Paints the picture of a row at the row's size (a grid: every cell).
Canvas PaintPicture(const AssetRow& row);

// Writes a canvas as the row's format (PNG, JPEG or BMP), with empty parts as the row's
// look demands. Creates the folders on the way. False on failure (reported on stderr).
bool SavePicture(const Canvas& c, const AssetRow& row, const std::string& path);
// Writes a canvas as an RGBA PNG (the contact sheet).
bool SavePng(const Canvas& c, const std::string& path);
// Reads a PNG, JPEG or BMP back; an empty canvas on failure.
Canvas LoadPicture(const std::string& path);

// pictures_board.cpp
Canvas PaintBoardFrame(const AssetRow& row);
Canvas PaintHitbox(const AssetRow& row);
Canvas PaintSpellResult(const AssetRow& row);
Canvas PaintTalkBox(const AssetRow& row);
Canvas PaintBossMarker(const AssetRow& row);
Canvas PaintStar(const AssetRow& row);
Canvas PaintGauge(const AssetRow& row);
Canvas PaintItem(const AssetRow& row);

// pictures_bullets.cpp
Canvas PaintBullet(const AssetRow& row);

// pictures_player.cpp
Canvas PaintPlayerSprites(const AssetRow& row);
Canvas PaintMainShot(const AssetRow& row);
Canvas PaintWeaponShot(const AssetRow& row);
Canvas PaintOption(const AssetRow& row);
Canvas PaintBomb(const AssetRow& row);

// pictures_enemies.cpp
Canvas PaintEnemyFrame(const AssetRow& row);
Canvas PaintBossSheet(const AssetRow& row);
Canvas PaintBossCircle(const AssetRow& row);

// pictures_portraits.cpp
Canvas PaintPlayerPortrait(const AssetRow& row);
Canvas PaintBossPortrait(const AssetRow& row);
Canvas PaintBossNameCard(const AssetRow& row);

// pictures_lettered.cpp
Canvas PaintStageTitle(const AssetRow& row);
Canvas PaintTitleGlyph(const AssetRow& row);
Canvas PaintRankPicture(const AssetRow& row);
Canvas PaintStaffCredit(const AssetRow& row);

// pictures_endings.cpp
Canvas PaintEndingScene(const AssetRow& row);

// pictures_backgrounds.cpp and pictures_layers.cpp
Canvas PaintBackdrop(const AssetRow& row);
Canvas PaintLayerTexture(const AssetRow& row);
