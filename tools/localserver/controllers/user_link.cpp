// The account link of the "user" controller: publisher accounts tied to game accounts, keyed by
// the publisher user id, with the device token of the device that last used the tie. The check
// and the overwrite come before any sign-in; tying, reading and dropping a tie need the session.
#include "accounts.h"
#include "router.h"
#include "secrets.h"
#include "server/user_actions.h"

namespace Braxo::Local {
namespace {

namespace A = Network::Actions;
using Network::cErrorCode;

struct Link {
    int64_t user = 0;
    std::string deviceToken;  // digest
    std::string platform;
};

std::optional<Link> findLink(Call& call, const std::string& accountKey) {
    Statement row =
        call.store.prepare("SELECT user_id, device_token, platform FROM links WHERE account_key = ?1");
    row.bind({accountKey});
    if (!row.step()) return std::nullopt;
    return Link{row.integer(0), row.text(1), row.text(2)};
}

}  // namespace

void addLinkActions(Router& router) {
    // "none": not tied yet; "valid": tied, and this device used it last; "invalid": tied, and
    // another device used it last, whose account this one must take over.
    router.on(A::firebaseCheck, Access::Open,
              [](Call& call, const Network::UserFirebaseOverwriteParameter& request) {
                  Network::ResponseFirebaseCheck reply;
                  auto link = findLink(call, request.firebase_token);
                  if (!link)
                      reply.userValidity = "none";
                  else
                      reply.userValidity =
                          link->deviceToken == digest(request.uuid_token) ? "valid" : "invalid";
                  return reply;
              });

    // Moves the tied account onto this device: the next sign-in from here finds it. As with the
    // transfer, the device it leaves keeps no session on it, and a locked account is not moved.
    router.on(A::firebaseOverwrite, Access::Open,
              [](Call& call, const Network::UserFirebaseOverwriteParameter& request) {
                  auto link = findLink(call, request.firebase_token);
                  const std::string& key = request.device_unique_identifier;
                  if (!link || request.uuid_token.empty() || key.empty() || key == "0")
                      refuse(cErrorCode::Error_InvalidParams);
                  if (isLocked(call, link->user)) refuse(cErrorCode::Error_UserAccountIsLocked);
                  auto current = findAccount(call, key);
                  if (current && *current != link->user) retireAccount(call, *current);
                  call.closeSessions(link->user);
                  call.store.run("UPDATE users SET device_key = ?1 WHERE user_id = ?2 AND deleted = 0",
                                 {key, link->user});
                  call.store.run("UPDATE links SET device_token = ?1 WHERE account_key = ?2",
                                 {digest(request.uuid_token), request.firebase_token});
                  Network::ResponseFirebaseOverwrite reply;
                  reply.result = "succeed";
                  reply.overwrittenUserId = static_cast<int32_t>(link->user);
                  return reply;
              });

    router.on(
        A::firebaseSignIn, Access::Session,
        [](Call& call, const Network::UserSocialMigrationStatus& request) {
            int64_t user = call.user(request.user_id);
            Network::ResponseFirebaseCheckRegist reply;
            auto link = findLink(call, request.firebase_token);
            if (request.firebase_token.empty() || request.uuid_token.empty() ||
                (link && link->user != user)) {
                reply.firebaseSignIn = "failure";
                return reply;
            }
            call.store.run(
                "INSERT INTO links (account_key, user_id, device_token, platform) VALUES (?1, ?2, ?3, ?4) "
                "ON CONFLICT (account_key) DO UPDATE SET device_token = excluded.device_token, "
                "platform = excluded.platform",
                {request.firebase_token, user, digest(request.uuid_token), request.platform});
            reply.firebaseSignIn = "succeed";
            return reply;
        });

    router.on(A::getSocialMigrationPlatform, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  Network::ResponseGetSocialMigrationPlatform reply;
                  reply.socialMigrationPlatform =
                      call.store
                          .text("SELECT platform FROM links WHERE user_id = ?1 ORDER BY rowid LIMIT 1",
                                {call.user(request.user_id)})
                          .value_or("");
                  return reply;
              });

    router.on(A::firebaseSignOut, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        call.store.run("DELETE FROM links WHERE user_id = ?1", {call.user(request.user_id)});
    });
}

}  // namespace Braxo::Local
