// A small invaders game: a formation of aliens marches from side to side and
// down, dropping bombs; the player's cannon moves while an arrow key is held
// and fires with Space. The game runs on a 140 Hz timer (one step a tick,
// whatever the display's rate), reads the keys held from the keyboard's own
// interrupt, beeps through the PC speaker, and draws each frame into a back
// buffer copied into the frame at each vertical retrace. Escape ends it.
//   invaders              plays until Escape, or the last life is lost
//   invaders --frames N   ends after N frames as well (for tests and screenshots)
#include <stdint.h>

#include "gfx13/gfx13.h"
#include "keyboard/keyboard.h"
#include "pacing.h"
#include "platform/console.h"
#include "speaker/speaker.h"
#include "timer/timer.h"

namespace {

constexpr uint32_t kStepsPerSecond = 140;
// Colours of the default palette.
constexpr uint8_t kBlack = 0, kGreen = 10, kCyan = 11, kRed = 12, kMagenta = 13, kYellow = 14, kWhite = 15;
constexpr unsigned kColumns = 8, kRows = 5;
constexpr int kAlienWidth = 12, kAlienHeight = 8, kAlienPitchX = 22, kAlienPitchY = 14;
constexpr int kPlayerY = 184, kPlayerWidth = 15, kPlayerHeight = 8;
constexpr int kGround = 194;
constexpr unsigned kBombs = 4;
constexpr unsigned kLives = 3;

// The two poses of an alien, a row of 12 pixels per 16-bit word (bit 11 leftmost).
constexpr uint16_t kAlienPoses[2][kAlienHeight] = {
    {0x0F0, 0x3FC, 0x7FE, 0xE67, 0xFFF, 0x39C, 0x606, 0x30C},
    {0x0F0, 0x3FC, 0x7FE, 0xE67, 0xFFF, 0x39C, 0x666, 0xC03},
};
constexpr uint16_t kCannon[kPlayerHeight] = {0x0080, 0x01C0, 0x01C0, 0x3FFE, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF};
constexpr uint8_t kRowColours[kRows] = {kMagenta, kCyan, kCyan, kGreen, kGreen};

uint8_t buffer[FRAME_BYTES];

struct Shot {
    bool flying;
    int x, y;
};

struct Game {
    bool alive[kRows][kColumns];
    unsigned left_alive;
    int formation_x, formation_y, direction;  // the top-left alien's place; +1 right, -1 left
    unsigned march_wait, pose;
    int player_x;
    Shot bullet;
    Shot bombs[kBombs];
    unsigned lives, score, wave;
    unsigned sound_left;  // steps until the speaker falls silent
    unsigned hit_wait;    // steps the cannon stays hidden after a bomb hit it
    uint32_t seed;
    bool over;
};
Game game;

volatile uint32_t ticks = 0;
void on_tick() { ticks = ticks + 1; }

// A fixed sequence of numbers, so that every run plays the same.
unsigned next_random(unsigned below) {
    game.seed = game.seed * 1103515245u + 12345u;
    return (game.seed >> 16) % below;
}

void beep(uint32_t hz, unsigned steps) {
    sound(hz);
    game.sound_left = steps;
}

void new_wave() {
    for (unsigned r = 0; r < kRows; ++r)
        for (unsigned c = 0; c < kColumns; ++c) game.alive[r][c] = true;
    game.left_alive = kRows * kColumns;
    game.formation_x = 20;
    game.formation_y = 24 + 6 * int(game.wave % 4);
    game.direction = 1;
    game.march_wait = 0;
    game.bullet.flying = false;
    for (Shot& b : game.bombs) b.flying = false;
}

void new_game() {
    game = Game{};
    game.player_x = (SCREEN_WIDTH - kPlayerWidth) / 2;
    game.lives = kLives;
    game.seed = 1994;
    new_wave();
}

bool held(uint8_t scan) { return key_down(scan) || key_down(KEY_EXTENDED(scan)); }

int alien_x(unsigned c) { return game.formation_x + int(c) * kAlienPitchX; }
int alien_y(unsigned r) { return game.formation_y + int(r) * kAlienPitchY; }

bool inside(int x, int y, int left, int top, int width, int height) {
    return x >= left && x < left + width && y >= top && y < top + height;
}

// The formation steps faster as it thins out.
void march() {
    if (game.march_wait > 0) {
        --game.march_wait;
        return;
    }
    game.march_wait = 4 + game.left_alive;
    game.pose ^= 1;
    int leftmost = SCREEN_WIDTH, rightmost = 0, lowest = 0;
    for (unsigned r = 0; r < kRows; ++r)
        for (unsigned c = 0; c < kColumns; ++c)
            if (game.alive[r][c]) {
                if (alien_x(c) < leftmost) leftmost = alien_x(c);
                if (alien_x(c) + kAlienWidth > rightmost) rightmost = alien_x(c) + kAlienWidth;
                if (alien_y(r) + kAlienHeight > lowest) lowest = alien_y(r) + kAlienHeight;
            }
    const int step = 3 * game.direction;
    if (leftmost + step < 2 || rightmost + step > SCREEN_WIDTH - 2) {
        game.direction = -game.direction;
        game.formation_y += 6;
        if (lowest + 6 >= kPlayerY) game.over = true;
    } else {
        game.formation_x += step;
    }
    if (game.sound_left == 0) beep(game.pose ? 110 : 98, 5);
}

void drop_bomb() {
    if (next_random(100) >= 3) return;
    const unsigned c = next_random(kColumns);
    for (unsigned r = kRows; r-- > 0;) {
        if (!game.alive[r][c]) continue;
        for (Shot& b : game.bombs)
            if (!b.flying) {
                b = {true, alien_x(c) + kAlienWidth / 2, alien_y(r) + kAlienHeight};
                return;
            }
        return;
    }
}

void move_bullet() {
    Shot& s = game.bullet;
    if (!s.flying) return;
    s.y -= 3;
    if (s.y < 10) {
        s.flying = false;
        return;
    }
    for (unsigned r = 0; r < kRows; ++r)
        for (unsigned c = 0; c < kColumns; ++c)
            if (game.alive[r][c] && inside(s.x, s.y, alien_x(c), alien_y(r), kAlienWidth, kAlienHeight)) {
                game.alive[r][c] = false;
                --game.left_alive;
                game.score += 10 * (kRows - r);
                s.flying = false;
                beep(220, 12);
                return;
            }
}

void move_bombs() {
    for (Shot& b : game.bombs) {
        if (!b.flying) continue;
        b.y += 1;
        if (b.y >= kGround) {
            b.flying = false;
        } else if (game.hit_wait == 0 && inside(b.x, b.y, game.player_x, kPlayerY, kPlayerWidth, kPlayerHeight)) {
            b.flying = false;
            game.hit_wait = kStepsPerSecond;
            beep(60, 40);
            if (--game.lives == 0) game.over = true;
        }
    }
}

// One step of the game: a tick of the timer.
void step() {
    if (game.sound_left > 0 && --game.sound_left == 0) nosound();
    if (game.hit_wait > 0) {
        --game.hit_wait;
    } else {
        if (held(KEY_SCAN_LEFT) && game.player_x > 2) --game.player_x;
        if (held(KEY_SCAN_RIGHT) && game.player_x < SCREEN_WIDTH - kPlayerWidth - 2) ++game.player_x;
        if (key_down(KEY_SCAN_SPACE) && !game.bullet.flying) {
            game.bullet = {true, game.player_x + kPlayerWidth / 2, kPlayerY - 2};
            beep(880, 6);
        }
    }
    march();
    drop_bomb();
    move_bullet();
    move_bombs();
    if (game.left_alive == 0) {
        ++game.wave;
        new_wave();
    }
}

void fill(int x, int y, int width, int height, uint8_t colour) {
    for (int row = y; row < y + height; ++row)
        if (row >= 0 && row < SCREEN_HEIGHT)
            for (int column = x; column < x + width; ++column)
                if (column >= 0 && column < SCREEN_WIDTH) buffer[row * SCREEN_WIDTH + column] = colour;
}

void sprite(int x, int y, const uint16_t* rows, int width, int height, uint8_t colour) {
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (rows[r] & (1u << (width - 1 - c))) fill(x + c, y + r, 1, 1, colour);
}

void draw() {
    for (uint32_t i = 0; i < FRAME_BYTES; ++i) buffer[i] = kBlack;
    for (unsigned r = 0; r < kRows; ++r)
        for (unsigned c = 0; c < kColumns; ++c)
            if (game.alive[r][c])
                sprite(alien_x(c), alien_y(r), kAlienPoses[game.pose], kAlienWidth, kAlienHeight, kRowColours[r]);
    if (game.hit_wait % 8 < 4) sprite(game.player_x, kPlayerY, kCannon, kPlayerWidth, kPlayerHeight, kGreen);
    if (game.bullet.flying) fill(game.bullet.x, game.bullet.y, 1, 4, kWhite);
    for (const Shot& b : game.bombs)
        if (b.flying) fill(b.x - 1, b.y, 3, 4, kRed);
    fill(0, kGround, SCREEN_WIDTH, 1, kGreen);
    for (unsigned i = 0; i < game.lives; ++i) sprite(4 + int(i) * 20, kGround + 2, kCannon, kPlayerWidth, 4, kGreen);
}

// "SCORE 00120" with the digits of n.
void format_score(unsigned n, char* text) {
    const char* label = "SCORE ";
    unsigned at = 0;
    while (label[at]) text[at] = label[at], ++at;
    for (unsigned i = 5; i-- > 0;) {
        text[at + i] = char('0' + n % 10);
        n /= 10;
    }
    text[at + 5] = '\0';
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned frames = examples::frames_argument(argc, argv, examples::kEndless);
    new_game();
    if (keyboard_install(KEYBOARD_KEEP_FROM_BIOS) != 0 || timer_install(kStepsPerSecond, on_tick) != 0) {
        console_printf("invaders: the keyboard's or the timer's interrupt cannot be hooked\n");
        return 1;
    }
    set_mode13();
    unsigned frame = 0;
    uint32_t stepped = 0;
    char score[16];
    // Without --frames: until Escape or the game's end.
    while (!game.over && !key_down(KEY_SCAN_ESCAPE) && frame != frames) {
        // Every tick since the last frame is a step of the game.
        for (const uint32_t now = ticks; stepped != now && !game.over; ++stepped) step();
        draw();
        wait_retrace();
        copy_to_frame(buffer);
        format_score(game.score, score);
        draw_text(SCREEN_WIDTH - 8 * 11 - 4, 2, score, kYellow);
        if (game.over) draw_text(SCREEN_WIDTH / 2 - 36, SCREEN_HEIGHT / 2, "GAME OVER", kWhite);
        ++frame;
    }
    nosound();
    // The last picture, GAME OVER on it, stays two seconds (or until Escape).
    for (unsigned shown = 0; game.over && shown < 2 * examples::kFramesPerSecond && !key_down(KEY_SCAN_ESCAPE); ++shown)
        wait_retrace();
    timer_remove();
    keyboard_remove();
    set_textmode();
    console_printf("invaders: score %u, wave %u, %u frames\n", game.score, game.wave + 1, frame);
    return 0;
}
