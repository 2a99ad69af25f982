/*
 * Plays sound files without blocking the caller, by one of two routes chosen by file extension.
 * play() and playSystem() both come down to playFile(), where a ".wav" goes to a sound effect,
 * reused from effects_ when one is free, and other files get a media player that deletes itself
 * when it ends or fails. The effects and players are children of this object, so they are freed
 * with it at the latest.
 */
#include "arena/SoundPlayer.h"

#include <algorithm>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

#include "arena/ArenaSpriteLibrary.h"
#include "foundation/ResourceLocator.h"

namespace orvane {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

std::optional<std::filesystem::path> SoundPlayer::systemSoundFile(std::string_view name) {
    // The name becomes part of a path, so it must pass as a plain name before any lookup.
    if (!ArenaSpriteLibrary::isPlainSpriteName(name)) {
        return std::nullopt;
    }
    return ResourceLocator::find("sounds/" + std::string(name) + ".wav");
}

void SoundPlayer::play(const ArenaAudioSource& source) {
    if (source.kind == ArenaAudioSource::Kind::file) {
        playFile(source.file);
    } else {
        playSystem(source.systemName);
    }
}

void SoundPlayer::playSystem(std::string_view name) {
    if (const auto file = systemSoundFile(name)) {
        playFile(*file);
    }
}

void SoundPlayer::playFile(const std::filesystem::path& file) {
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    if (file.extension() == ".wav") {
        // A free effect of the pool, or a new one while the pool is not full.
        auto free = std::find_if(effects_.begin(), effects_.end(), [](QSoundEffect* effect) {
            // An effect still loading counts as busy, since taking it would replace a sound that
            // is about to start.
            return !effect->isPlaying() && effect->status() != QSoundEffect::Loading;
        });
        QSoundEffect* effect = nullptr;
        if (free != effects_.end()) {
            effect = *free;
        } else if (static_cast<int>(effects_.size()) < poolSize) {
            effect = new QSoundEffect(this);
            effects_.push_back(effect);
        } else {
            // All busy: overlapping cues past the pool get an effect of their own.
            effect = new QSoundEffect(this);
            // Released once it has played, or when its file cannot be read.
            connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
                // The signal comes at the start of playback as well as at the end; only the end
                // may delete the effect.
                if (!effect->isPlaying()) {
                    effect->deleteLater();
                }
            });
            connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
                if (effect->status() == QSoundEffect::Error) {
                    effect->deleteLater();
                }
            });
        }
        // A pooled effect that already holds this file is not made to load it again.
        if (effect->source() != url) {
            effect->setSource(url);
        }
        effect->play();
        return;
    }
    auto* player = new QMediaPlayer(this);
    // Owned by the player, so deleting the player frees both.
    auto* output = new QAudioOutput(player);
    player->setAudioOutput(output);
    connect(player, &QMediaPlayer::mediaStatusChanged, player, [player](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) {
            player->deleteLater();
        }
    });
    // A failure may raise this signal as well as InvalidMedia; calling deleteLater() twice still
    // deletes once.
    connect(player, &QMediaPlayer::errorOccurred, player, [player] { player->deleteLater(); });
    player->setSource(url);
    player->play();
}

}  // namespace orvane
