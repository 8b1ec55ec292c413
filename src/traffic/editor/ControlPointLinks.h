#pragma once
/// Links the control points under a manager to their neighbours by number, as the scenes carry
/// them for the cars: each point's next is the point numbered after it and its prior the one
/// before. A road's dead end has no next and the first point of the road after it no prior, so
/// that the roads of one network stay apart.

class CCP;
class TrafficEditorManage;

void LinkControlPoints(TrafficEditorManage& manager);

/// The number in a point's name ("PD012": 12), which it reads itself only once it starts.
int NumberOf(const CCP& point);
/// The point of that number, or null.
CCP* PointNumbered(int number);
