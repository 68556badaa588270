// Reaching the socket of the request being served, which the HTTP library keeps to itself: to
// drop a connection without a reply, and to notice when a client gives up on a held request.
#pragma once

namespace Braxo::Local {

// The accepted socket on this process's local port whose peer is 127.0.0.1:remotePort; -1 when
// there is none.
int findConnection(int localPort, int remotePort);
// Ends every connection accepted on the local port, idle ones kept for reuse included.
void dropConnections(int localPort);
// Ends the connection both ways; the library's own close follows later.
void dropConnection(int socket);
// Whether the peer has closed or reset the connection.
bool peerGone(int socket);

}  // namespace Braxo::Local
