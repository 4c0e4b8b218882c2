/*
 * Sends each asset row to the painter for its Style family and returns that painter's canvas
 * unchanged. The painters are declared in pictures.h, and each reads the row's size and sub-index
 * itself.
 */
#include "pictures.h"

Canvas PaintPicture(const AssetRow& row) {
    switch (row.Style) {
    case Family::BoardFrame: return PaintBoardFrame(row);
    case Family::Hitbox: return PaintHitbox(row);
    case Family::SpellResult: return PaintSpellResult(row);
    case Family::TalkBox: return PaintTalkBox(row);
    case Family::BossMarker: return PaintBossMarker(row);
    case Family::Star: return PaintStar(row);
    case Family::Gauge: return PaintGauge(row);
    case Family::StageTitle: return PaintStageTitle(row);
    case Family::Bullet: return PaintBullet(row);
    case Family::PlayerSprites: return PaintPlayerSprites(row);
    case Family::MainShot: return PaintMainShot(row);
    case Family::WeaponShot: return PaintWeaponShot(row);
    case Family::OptionPicture: return PaintOption(row);
    case Family::BombPicture: return PaintBomb(row);
    case Family::PlayerPortrait: return PaintPlayerPortrait(row);
    case Family::EnemyFrame: return PaintEnemyFrame(row);
    case Family::BossSheet: return PaintBossSheet(row);
    case Family::BossPortrait: return PaintBossPortrait(row);
    case Family::BossCircle: return PaintBossCircle(row);
    case Family::BossNameCard: return PaintBossNameCard(row);
    case Family::Item: return PaintItem(row);
    case Family::EndingScene: return PaintEndingScene(row);
    case Family::StaffCredit: return PaintStaffCredit(row);
    case Family::TitleGlyph: return PaintTitleGlyph(row);
    case Family::RankPicture: return PaintRankPicture(row);
    case Family::Backdrop: return PaintBackdrop(row);
    case Family::LayerTexture: return PaintLayerTexture(row);
    // A Style with no case still gets a canvas of the row's Width and Height with nothing painted
    // on it, so the caller always has a picture to save.
    default: return Canvas(row.Width, row.Height);
    }
}
